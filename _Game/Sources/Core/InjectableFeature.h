#pragma once

#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Feature.h"

#include <span>
#include <string_view>

namespace Engine {
class Container;
}

namespace Kelmaro {

/// A feature whose systems receive their services from the container before the pipelines initialise them.
/// A subclass adds its systems in order in its constructor, each built with the contexts alone.
class InjectableFeature : public Feature, public Engine::Injectable {
public:
    InjectableFeature() = default;
    /// The name is for readers of the pipelines; nothing keeps it.
    explicit InjectableFeature(std::string_view name);

    Engine::Entities::Systems& Add(std::unique_ptr<Engine::Entities::ISystem> system);
    template <class S, class... Args>
    S& Add(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& added = *system;
        Add(std::unique_ptr<Engine::Entities::ISystem>(std::move(system)));
        return added;
    }

    /// Injects this feature, then the members of its cleanup, execute, initialise and tear-down lists in that order,
    /// walking nested injectable features the same way. A member of several lists is injected once for each.
    void IncjectSelfAndChildren(Engine::Container& container);

    /// Injects at once, or when the container ends its installation if it is still installing.
    static void InjectOrQueue(Engine::Container& container, Engine::Entities::ISystem& member);
    static void InjectInChilndren(std::span<Engine::Entities::ISystem* const> members, Engine::Container& container);

private:
    std::vector<Engine::Entities::ISystem*> _initializeSystems;
    std::vector<Engine::Entities::ISystem*> _executeSystems;
    std::vector<Engine::Entities::ISystem*> _cleanupSystems;
    std::vector<Engine::Entities::ISystem*> _tearDownSystems;
};

} // namespace Kelmaro
