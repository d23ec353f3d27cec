#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Features/Haptic/Services/IHapticFeedbackService.h"
#include "_Game/Sources/Generated/GameEntityFwd.h"
#include "_Game/Sources/Generated/Input/InputEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

/// A light pulse for each collectible that a contact detector touches.
class HapticFeedbackOnTrigerSystem final : public Engine::Entities::ReactiveSystem<InputEntity>,
                                           public Engine::Injectable {
public:
    explicit HapticFeedbackOnTrigerSystem(Contexts& contexts);

private:
    bool Filter(InputEntity entity) const override;
    void Execute(std::span<const InputEntity> entities) override;

    Engine::Injected<IHapticFeedbackService> _hapticService{this};
};

/// A success or failure pulse when a level ends.
class HapticFeedbackOnStageEndSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>,
                                             public Engine::Injectable {
public:
    explicit HapticFeedbackOnStageEndSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override { return entity.hasGameResult(); }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<IHapticFeedbackService> _service{this};
};

/// Switches haptics off at start when the stored setting says so.
class InitHapticFeedbackSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    /// The setting that keeps haptics switched off.
    static constexpr std::string_view HapticDisabledKey = "kel.haptic";

    explicit InitHapticFeedbackSystem(Contexts& contexts);
    void Initialize() override;

private:
    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _service{this};
};

/// One pulse of a kind for a run in which a watched Game component changed to a value worth feeling.
class HapticPulseSystem : public Engine::Entities::ReactiveSystem<GameEntity>, public Engine::Injectable {
protected:
    HapticPulseSystem(Engine::Entities::Collector<GameEntity> collector, HapticFeedbackType pulse);

private:
    void Execute(std::span<const GameEntity> entities) final;

    HapticFeedbackType _pulse;
    Engine::Injected<IHapticFeedbackService> _hapticService{this};
};

/// A selection pulse when bonus points are earned.
class HapticFeedbackOnBonusPointsSystem final : public HapticPulseSystem {
public:
    explicit HapticFeedbackOnBonusPointsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
};

/// A medium pulse when the run's points are counted.
class HapticFeedbackOnAllPointsCollectedSystem final : public HapticPulseSystem {
public:
    explicit HapticFeedbackOnAllPointsCollectedSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
};

/// A selection pulse when the item pick is left.
class HapticFeedbackItemChosenSystem final : public HapticPulseSystem {
public:
    explicit HapticFeedbackItemChosenSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
};

} // namespace Kelmaro
