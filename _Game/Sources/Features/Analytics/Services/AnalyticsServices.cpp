/*
 * Turns game events into publisher analytics calls. The mission events first take a snapshot of
 * the current mission from the dungeon service and the contexts, write it to the log as a readable
 * line, and then send the same snapshot with the caller's values.
 */
#include "_Game/Sources/Features/Analytics/Services/AnalyticsServices.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"
#include "Engine/Publisher/Analytics.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

namespace Sdk = Engine::Publisher::Analytics;

namespace {

/// The default parameters as the debug lines show them, in their fixed order.
AnalyticsValues DefaultsOf(const Sdk::Mission& mission) {
    // The attempt is optional in the mission type and is read here without a test, so it has to be
    // set; CurrentMission always fills it.
    return {{"isTutorial", mission.isTutorial},          {"missionType", mission.missionType},
            {"missionName", mission.missionName},        {"missionID", mission.missionID},
            {"missionAttempt", *mission.missionAttempt}, {"score", mission.score}};
}

} // namespace

// Pairs follow each other without a separator: a=1 and b=2 give "[a, 1][b, 2]", and an empty list
// gives an empty string.
std::string JoinAnalyticsValues(const AnalyticsValues& values) {
    std::string joined;
    for (const auto& [key, value] : values) {
        joined += fmt::format("[{}, {}]", key, Engine::Publisher::ToText(value));
    }
    return joined;
}

// Built anew on each call, so start and finish carry the same mission only if the completed count
// and the attempt have not changed in between. With 4 completed levels the name is "World 5" and
// the ID "4"; with no dungeon service bound they are "World 1" and "0".
Engine::Publisher::Analytics::Mission ZelkAnalyticsService::CurrentMission() const {
    const std::vector<DungeonService*> dungeon = _dungeonServices.all();
    const int completed = dungeon.empty() ? 0 : dungeon.front()->GetTotalCompletedLevels();
    MetaContext& meta = _contexts->meta();
    return {.isTutorial = _contexts->game().hasCurrentTutorial(),
            .missionType = std::string(Engine::EnumName(LevelType::Regular)),
            .missionName = fmt::format("World {}", completed + 1),
            .missionID = std::to_string(completed),
            .missionAttempt = meta.hasCurrentLevelAttempt() ? meta.currentLevelAttempt().value : 0,
            .score = 0};
}

void ZelkAnalyticsService::OnGameStarted(const AnalyticsValues& values) {
    const Sdk::Mission mission = CurrentMission();
    std::string line = "DummyEvent:MissionStarted::" + JoinAnalyticsValues(DefaultsOf(mission));
    // The extra colon appears only when the caller passed values; the finish line below writes its
    // colon in any case.
    if (!values.empty()) {
        line += ":" + JoinAnalyticsValues(values);
    }
    Engine::Log::Write(Engine::LogLevel::Info, line);
    Sdk::MissionStarted(mission, values);
}

void ZelkAnalyticsService::OnGameFinished(bool isWin, bool isAbandoned, const AnalyticsValues& values) {
    const Sdk::Mission mission = CurrentMission();
    // Abandoning outranks winning: with both flags set the outcome is MissionAbandoned. The
    // branches below test in the same order, so the log and the sent event agree.
    const std::string_view outcome = isAbandoned ? "MissionAbandoned" : isWin ? "MissionWin" : "MissionFailed";
    Engine::Log::Info("DummyEvent:MissionFinished::DummyEvent:{}::{}:{}", outcome,
                      JoinAnalyticsValues(DefaultsOf(mission)), JoinAnalyticsValues(values));
    if (isAbandoned) {
        Sdk::MissionAbandoned(mission, values);
    } else if (isWin) {
        Sdk::MissionCompleted(mission, values);
    } else {
        Sdk::MissionFailed(mission, values);
    }
}

void ZelkAnalyticsService::TrackCustomEvent(const std::string& /*eventName*/,
                                            const AnalyticsValues& /*additionalValues*/) {}

void ZelkAnalyticsService::OnGameStep(const std::string& eventName, const AnalyticsValues& additionalValues) {
    const Sdk::Mission mission = CurrentMission();
    Engine::Log::Info("DummyEvent:CustomEvent:{}:{}{}", eventName, JoinAnalyticsValues(DefaultsOf(mission)),
                      JoinAnalyticsValues(additionalValues));
    Sdk::MissionStep(mission, additionalValues);
}

// Passes on just its arguments: no mission snapshot is taken and no log line is written here.
void ZelkAnalyticsService::OnFeatureUnlocked(const std::string& eventName, const std::string& featureType,
                                             const AnalyticsValues& additionalValues) {
    Sdk::FeatureUnlocked(eventName, featureType, additionalValues);
}

} // namespace Kelmaro
