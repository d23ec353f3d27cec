#pragma once

#include "Engine/Entities/Group.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string>
#include <string_view>

class Contexts;

namespace Kelmaro {

namespace Common {
class IStorageService;
}

class TutorialTarget;

/// Keeps the registry of the objects that tutorial steps point at, the levels that own a tutorial, and answers
/// whether a tutorial has been finished.
class OnboardingService final : public Engine::Injectable {
public:
    /// Creates the empty registry of targets, so that it exists before the scenes' targets register.
    explicit OnboardingService(Contexts& contexts);

    void RegisterOnboardingLevel(int zoneIndex, int levelIndex);
    bool IsOnboardingLevel(int zoneIndex, int levelIndex) const;

    /// Replaces an earlier target of the same key.
    void RegisterTutorialTarget(Engine::Ref<TutorialTarget> target);
    /// Removes the target's key, whichever target it stands for now.
    void UnregisterTutorialTarget(Engine::Ref<TutorialTarget> target);
    /// Empty when no live target is registered under the key.
    Engine::Ref<TutorialTarget> GetTutorialTarget(std::string_view key) const;

    bool IsTutorialFinished(std::string_view uniqueKey) const;
    /// Asks for a save when the tutorial is finished or when told to; a save asked for elsewhere is never withdrawn.
    void SetTutorialFinished(std::string_view uniqueKey, bool isFinished, bool forceSave);

    bool ShouldCurrentTutorialActionAllowGameplayInput() const;
    /// The brain's id, offset by the steps of every finished tutorial.
    int GetUniqueTutorialActionID(int brainID) const;

private:
    void EnsureRegistry();

    Contexts& _contexts;
    Engine::Entities::Group<MetaEntity>& _tutorials;
    Engine::Injected<Common::IStorageService> _storage{this};
};

} // namespace Kelmaro
