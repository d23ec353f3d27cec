#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Resources/Components/Resource.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameResultListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyRoundResourcesListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyStoredResourcesListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <map>
#include <string>
#include <vector>

class Contexts;

namespace Engine {
class Text;
} // namespace Engine

namespace Kelmaro {

/// Marks its object as the place on screen that flying coins aim at.
class AddCoinsLabelComponent final : public Engine::Behaviour {
public:
    void Init() override;

private:
    void OnDestroy() override;

    MetaEntity _entity;
    Engine::Injected<Contexts> _contexts{this};
};

/// Marks its object as the place on screen that flying game currency aims at.
class AddGameCurrencyLabelComponent final : public Engine::Behaviour {
public:
    void Init() override;

private:
    void OnDestroy() override;

    MetaEntity _entity;
    Engine::Injected<Contexts> _contexts{this};
};

/// Gives the Game entity of a board collectible the amount it is worth once picked up.
class AddResourceComponent final : public Engine::Behaviour, public IGameObjectEntity {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, GameObjectEntity& goe) override;

    Resource resource;
};

/// Shows how much of one currency the player owns.
class ResourceLabel final : public Engine::Behaviour, public IAnyStoredResourcesListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyStoredResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;

    ResourceType resourceType = ResourceType::SoftCurrency;
    bool richText = false;

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Text> _label;
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// A row of key slots, each an "on" and an "off" object, that shows a number of keys; the subclass says which.
class KeySlotsView : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;

    std::vector<Engine::Ref<Engine::GameObject>> keysOn;
    std::vector<Engine::Ref<Engine::GameObject>> keysOff;

protected:
    /// Lights one slot per key: the "on" object of the slots below the count, the "off" object of the rest.
    void Draw(int keys);
    /// The keys the player owns.
    int OwnedKeys();
    void OnDestroy() override;

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Shows the keys the player owns, one slot each.
class KeyIndicator final : public KeySlotsView, public IAnyStoredResourcesListener {
public:
    void Init() override;
    void OnAnyStoredResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;
};

/// Shows the keys owned together with those the run has gathered.
class KeyRoundIndicator final : public KeySlotsView, public IAnyRoundResourcesListener {
public:
    void Init() override;
    void OnAnyRoundResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;
};

/// Shows how much of one currency the run has gathered; keeps its text when the run holds none of it.
class RoundResourceLabel final : public Engine::Behaviour, public IAnyRoundResourcesListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyRoundResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;

    ResourceType resourceType = ResourceType::SoftCurrency;

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Text> _label;
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// The end screen's coin reward, which follows the run's coins, so a doubled reward shows at once.
class RewardCoinsLabel final : public Engine::Behaviour,
                               public IAnyGameResultListener,
                               public IAnyRoundResourcesListener {
public:
    void Init() override;
    void OnAnyGameResult(MetaEntity entity, const GameResult& value) override;
    void OnAnyRoundResources(MetaEntity entity, const std::map<ResourceType, int>& values) override;

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Text> _label;
    MetaEntity _resultListener;
    MetaEntity _resourcesListener;
    Engine::Injected<Contexts> _contexts{this};
};

/// Writes the run's amount of one currency, and an icon after it, when the game ends; it keeps that text after.
class RoundAmountOnGameOverLabel : public Engine::Behaviour, public IAnyGameStateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;

    std::string iconToApped;

protected:
    explicit RoundAmountOnGameOverLabel(ResourceType shown) : _shown(shown) {}

private:
    void OnDestroy() override;

    ResourceType _shown;
    Engine::Ref<Engine::Text> _label;
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

/// The run's coins, written when the game ends.
class RoundCoinsLabel final : public RoundAmountOnGameOverLabel {
public:
    RoundCoinsLabel() : RoundAmountOnGameOverLabel(ResourceType::SoftCurrency) {}
};

/// The run's gems, written when the game ends.
class RoundGemsLabel final : public RoundAmountOnGameOverLabel {
public:
    RoundGemsLabel() : RoundAmountOnGameOverLabel(ResourceType::HardCurrency) {}
};

} // namespace Kelmaro
