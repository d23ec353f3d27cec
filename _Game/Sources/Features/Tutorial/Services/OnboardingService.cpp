/*
 * Answers the questions the game asks about tutorials: which object stands under a key, which
 * levels own a tutorial, which tutorials are finished, and whether the running step lets gameplay
 * input through. The target registry and the level list live as components in the meta context,
 * and the finished flags in the storage service, so this class keeps only references to them.
 * Lookups treat a missing component as nothing registered.
 */
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"

#include "_Game/Sources/Features/Tutorial/Actions/WaitTutorialActions.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialTarget.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <algorithm>

namespace Kelmaro {

OnboardingService::OnboardingService(Contexts& contexts)
    : _contexts(contexts), _tutorials(contexts.meta().GetGroup(MetaMatcher::Tutorial())) {
    EnsureRegistry();
}

void OnboardingService::EnsureRegistry() {
    // An existing registry is left alone, because replacing it would drop the targets already in
    // it.
    if (!_contexts.meta().hasTutorialTargetsRegistry()) {
        _contexts.meta().ReplaceTutorialTargetsRegistry({});
    }
}

void OnboardingService::RegisterOnboardingLevel(int zoneIndex, int levelIndex) {
    MetaContext& meta = _contexts.meta();
    // The list is created with the first level. A level registered twice is stored twice, which
    // does not change the answer of IsOnboardingLevel.
    if (!meta.hasOnboardingLevels()) {
        meta.SetOnboardingLevels({});
    }
    meta.onboardingLevels().value.push_back({zoneIndex, levelIndex});
}

bool OnboardingService::IsOnboardingLevel(int zoneIndex, int levelIndex) const {
    MetaContext& meta = _contexts.meta();
    if (!meta.hasOnboardingLevels()) {
        return false;
    }
    return std::ranges::any_of(meta.onboardingLevels().value,
                               [&](const OnboardingLevelsComponent::ZoneLevelPair& pair) {
                                   return pair.zoneIndex == zoneIndex && pair.levelIndex == levelIndex;
                               });
}

void OnboardingService::RegisterTutorialTarget(Engine::Ref<TutorialTarget> target) {
    EnsureRegistry();
    _contexts.meta().tutorialTargetsRegistry().value[target->key] = target;
}

void OnboardingService::UnregisterTutorialTarget(Engine::Ref<TutorialTarget> target) {
    MetaContext& meta = _contexts.meta();
    // Without a registry there is nothing to erase, and unlike registration this does not create
    // one.
    if (meta.hasTutorialTargetsRegistry()) {
        meta.tutorialTargetsRegistry().value.erase(target->key);
    }
}

Engine::Ref<TutorialTarget> OnboardingService::GetTutorialTarget(std::string_view key) const {
    MetaContext& meta = _contexts.meta();
    if (!meta.hasTutorialTargetsRegistry()) {
        return {};
    }
    const auto& registry = meta.tutorialTargetsRegistry().value;
    // The map is keyed by std::string with the default comparison, so the view has to be copied
    // into a string for the search.
    const auto found = registry.find(std::string(key));
    return found == registry.end() ? Engine::Ref<TutorialTarget>() : found->second;
}

bool OnboardingService::IsTutorialFinished(std::string_view uniqueKey) const {
    // A tutorial with no stored entry counts as not finished.
    return _storage->GetBool(TutorialBrain::StorageKey(uniqueKey), false);
}

void OnboardingService::SetTutorialFinished(std::string_view uniqueKey, bool isFinished, bool forceSave) {
    _storage->SetBool(TutorialBrain::StorageKey(uniqueKey), isFinished);
    // With both arguments false, only the stored value changes and no save is requested.
    if (isFinished || forceSave) {
        _contexts.meta().flagSaveRequest(true);
    }
}

bool OnboardingService::ShouldCurrentTutorialActionAllowGameplayInput() const {
    GameContext& game = _contexts.game();
    // No step component means no step restricts input, whereas a component with an empty reference
    // blocks it.
    if (!game.hasCurrentTutorialAction()) {
        return true;
    }
    TutorialAction* step = game.currentTutorialAction().value.get();
    if (step == nullptr) {
        return false;
    }
    // These two kinds allow input unconditionally. Testing them before WaitTutorialAction keeps
    // its allowGameplay flag from deciding for them, should they derive from it.
    if (dynamic_cast<WaitForSuccessTutorialAction*>(step) != nullptr ||
        dynamic_cast<WaitForSpecificGameStateChangeTutorialAction*>(step) != nullptr) {
        return true;
    }
    // Here the step's own flag decides; a step of any other kind falls through and blocks input.
    if (const auto* wait = dynamic_cast<WaitTutorialAction*>(step)) {
        return wait->allowGameplay;
    }
    return false;
}

int OnboardingService::GetUniqueTutorialActionID(int brainID) const {
    // With a brainID of 2 and two finished tutorials of 3 and 4 steps, the result is 2 + 3 + 4 =
    // 9. Unfinished brains and empty references add nothing, so the id for the same brain can grow
    // as more tutorials are finished.
    int id = brainID;
    for (const MetaEntity& entity : _tutorials.GetEntities()) {
        const TutorialBrain* brain = entity.tutorial().value.get();
        if (brain != nullptr && brain->IsCompleted()) {
            id += brain->ActionCount();
        }
    }
    return id;
}

} // namespace Kelmaro
