#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCurrentStageListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCurrentWaveListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <vector>

class Contexts;

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace Kelmaro {

/// One wave's mark on the zone progress bar: done, being fought, or ahead.
class LevelWidgetView final : public Engine::Behaviour {
public:
    enum class State { Previous = 0, Current = 1, Next = 2 };

    void Describe(Engine::Fields& fields) override;
    void SetState(State state);

    Engine::Ref<Engine::Image> backgroundSprite;
    Engine::Ref<Engine::Material> activeMaterial;
    Engine::Ref<Engine::Material> inactiveMaterial;
    Engine::Ref<Engine::Image> currentIndicator;
};

/// A point of a progress track with three looks, switched from the editor's wiring.
class ProgressPointWidget final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void Unmark();
    void MarkAsCurrent();
    void MarkAsCompleted();
    void MarkAsFinal();

    Engine::Ref<Engine::GameObject> currentMarker;
    Engine::Ref<Engine::GameObject> completeMarker;
    Engine::Ref<Engine::GameObject> finalMarker;

protected:
    void DescribeOperations(Engine::Operations& operations) override;
};

/// One mark per wave of the stage being played, showing which are done and which is being fought.
class ZoneProgressBar final : public Engine::Behaviour,
                              public IAnyCurrentStageListener,
                              public IAnyCurrentWaveListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyCurrentStage(MetaEntity entity, int number, const Engine::Ref<DungeonStageConfig>& config) override;
    void OnAnyCurrentWave(MetaEntity entity, int number, const Engine::Ref<DungeonWaveConfig>& config) override;

    std::vector<Engine::Ref<LevelWidgetView>> stageWidgets;

private:
    void OnDestroy() override;

    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
