#pragma once

#include "Engine/Entities/Context.h"
#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <optional>
#include <string>

namespace Kelmaro {

/// Keeps one component of a context in the settings store: whenever it is added to or removed from an entity,
/// the first entity that still has it is stored under the key (or the key deleted), and a save is requested.
/// C++ cannot reach an override from a base constructor, so a subclass calls BuildTrigger at the end of its own.
template <class TEntity, class TComponent>
class SaveComponentSystem : public Engine::Entities::IReactiveSystem, public Engine::Injectable {
public:
    void Activate() override { collector().Activate(); }
    void Deactivate() override { collector().Deactivate(); }
    void Clear() override { collector().ClearCollectedEntities(); }

    void Execute() override {
        if (collector().count() == 0) {
            return;
        }
        SaveState(collector().collectedEntities());
        collector().ClearCollectedEntities();
        _contexts.meta().flagSaveRequest(true);
    }

protected:
    SaveComponentSystem(Contexts& contexts, Engine::Entities::Context<TEntity>& context, std::string saveKey)
        : _saveKey(std::move(saveKey)), _context(context), _contexts(contexts) {}

    /// The index of the component to keep.
    virtual int GetComponentIDX() const = 0;

    void BuildTrigger() {
        const int index = GetComponentIDX();
        _matcher = Engine::Entities::Matcher<TEntity>::AllOf(std::span<const int>(&index, 1));
        _collector = _context.CreateCollector(_matcher->AddedOrRemoved());
    }

private:
    Engine::Entities::Collector<TEntity>& collector() {
        if (!_collector) {
            throw Engine::Error(Engine::FullTypeName(typeid(*this)) +
                                " was used before its constructor called BuildTrigger.");
        }
        return *_collector;
    }

    void SaveState(std::span<const TEntity> collected) {
        for (const TEntity& entity : collected) {
            if (_matcher->Matches(entity)) {
                _storage->SetObject(_saveKey, entity.template GetComponent<TComponent>(GetComponentIDX()));
                return;
            }
        }
        _storage->DeleteKey(_saveKey);
    }

    std::string _saveKey;
    Engine::Entities::Context<TEntity>& _context;
    std::optional<Engine::Entities::Matcher<TEntity>> _matcher;
    std::optional<Engine::Entities::Collector<TEntity>> _collector;
    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storage{this};
};

} // namespace Kelmaro
