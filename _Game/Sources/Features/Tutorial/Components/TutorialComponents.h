#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/IComponent.h"

#include <map>
#include <string>
#include <vector>

namespace Kelmaro {

class TutorialAction;
class TutorialBrain;
class TutorialTarget;

/// The tutorial step that is running.
struct CurrentTutorialActionComponent final : Engine::Entities::IComponent {
    Engine::Ref<TutorialAction> value;
};

/// The tutorial that is running.
struct CurrentTutorialComponent final : Engine::Entities::IComponent {
    Engine::Ref<TutorialBrain> value;
};

/// The levels that own a level tutorial.
struct OnboardingLevelsComponent final : Engine::Entities::IComponent {
    /// One level that owns a level tutorial, by its zone and its place in the zone.
    struct ZoneLevelPair {
        int zoneIndex = 0;
        int levelIndex = 0;
    };

    std::vector<ZoneLevelPair> value;
};

/// A tutorial text is still typing itself out, so a step that waits for a click does not count taps yet.
struct TutorialClickBlockedComponent final : Engine::Entities::IComponent {};

/// One registered tutorial.
struct TutorialComponent final : Engine::Entities::IComponent {
    Engine::Ref<TutorialBrain> value;
};

/// The scene objects that tutorial steps point at, by key.
struct TutorialTargetsRegistryComponent final : Engine::Entities::IComponent {
    std::map<std::string, Engine::Ref<TutorialTarget>> value;
};

} // namespace Kelmaro
