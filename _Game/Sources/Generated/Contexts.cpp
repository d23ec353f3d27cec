#include "_Game/Sources/Generated/Contexts.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Entities/EntityIndex.h"
#include "_Game/Sources/Generated/Game/GameComponentsLookup.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Input/InputComponentsLookup.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Input/InputMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace {

// Per application, so that a second boot in the same process starts without the first one's holder.
struct SharedContexts {
    std::unique_ptr<Contexts> instance;
};

/// Adds an index that maps the key field of one component back to the entity that holds it. The key is read from
/// the component handed over, since on a removal the entity no longer holds it and on a replace holds the new one.
template <class TComponent, class TEntity, class TKey>
void AddPrimaryIndex(Engine::Entities::Context<TEntity>& context, std::string_view name,
                     const Engine::Entities::Matcher<TEntity>& matcher, int index, TKey TComponent::*key) {
    context.AddEntityIndex(std::make_unique<Engine::Entities::PrimaryEntityIndex<TEntity, TKey>>(
        std::string(name), context.GetGroup(matcher),
        [index, key](TEntity entity, Engine::Entities::IComponent* component) {
            TComponent& held =
                component ? static_cast<TComponent&>(*component) : entity.template GetComponent<TComponent>(index);
            return held.*key;
        }));
}

} // namespace

Contexts& Contexts::sharedInstance() {
    SharedContexts& shared = Engine::PerApplication<SharedContexts>();
    if (!shared.instance) {
        // Stored only once the constructor is done, so that a failed construction leaves none.
        auto made = std::make_unique<Contexts>();
        shared.instance = std::move(made);
    }
    return *shared.instance;
}

void Contexts::sharedInstance(std::unique_ptr<Contexts> instance) {
    Engine::PerApplication<SharedContexts>().instance = std::move(instance);
}

Contexts::Contexts()
    : _game(std::make_unique<GameContext>()),
      _input(std::make_unique<InputContext>()),
      _meta(std::make_unique<MetaContext>()) {
    InitializeEntityIndices();
}

Contexts::~Contexts() = default;

GameContext& Contexts::game() const {
    return *_game;
}

InputContext& Contexts::input() const {
    return *_input;
}

MetaContext& Contexts::meta() const {
    return *_meta;
}

std::array<Engine::Entities::ContextBase*, 3> Contexts::allContexts() const {
    return {_game.get(), _input.get(), _meta.get()};
}

void Contexts::Reset() {
    for (Engine::Entities::ContextBase* context : allContexts()) {
        context->Reset();
    }
}

void Contexts::InitializeEntityIndices() {
    AddPrimaryIndex(game(), Collider, GameMatcher::Collider(), GameComponentsLookup::Collider,
                    &Kelmaro::ColliderComponent::value);
    AddPrimaryIndex(game(), Collider2D, GameMatcher::Collider2D(), GameComponentsLookup::Collider2D,
                    &Kelmaro::Collider2DComponent::value);
    AddPrimaryIndex(game(), GameObject, GameMatcher::GameObject(), GameComponentsLookup::GameObject,
                    &Kelmaro::GameObjectComponent::instance);
    AddPrimaryIndex(game(), Id, GameMatcher::Id(), GameComponentsLookup::Id, &Kelmaro::IdComponent::value);
    AddPrimaryIndex(input(), Id, InputMatcher::Id(), InputComponentsLookup::Id, &Kelmaro::IdComponent::value);
}
