#include "Engine/Publisher/Analytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"

namespace Engine::Publisher::Analytics {

namespace {

struct Recorded {
    std::vector<Event> events;
};

std::vector<Event>& Events() {
    return PerApplication<Recorded>().events;
}

Values MissionParameters(const Mission& mission, bool withScore) {
    Values parameters = {{"isTutorial", mission.isTutorial},
                         {"missionType", mission.missionType},
                         {"missionName", mission.missionName},
                         {"missionID", mission.missionID}};
    if (withScore) {
        parameters.emplace_back("score", mission.score);
    }
    if (mission.missionAttempt) {
        parameters.emplace_back("missionAttempt", *mission.missionAttempt);
    }
    return parameters;
}

void Optional(Values& parameters, std::string key, std::string_view value) {
    if (!value.empty()) {
        parameters.emplace_back(std::move(key), std::string(value));
    }
}

void Record(std::string name, Values parameters, const Values& extraData) {
    parameters.insert(parameters.end(), extraData.begin(), extraData.end());
    std::string line = "Analytics " + name;
    for (const auto& [key, value] : parameters) {
        line += fmt::format(" {}={}", key, ToText(value));
    }
    Log::Write(LogLevel::Info, line);
    Events().push_back({std::move(name), std::move(parameters)});
}

} // namespace

void MissionStarted(const Mission& mission, const Values& extraData) {
    Record("mission_started", MissionParameters(mission, false), extraData);
}

void MissionCompleted(const Mission& mission, const Values& extraData, std::string_view reward) {
    Values parameters = MissionParameters(mission, true);
    Optional(parameters, "reward", reward);
    Record("mission_completed", std::move(parameters), extraData);
}

void MissionFailed(const Mission& mission, const Values& extraData, std::string_view failReason) {
    Values parameters = MissionParameters(mission, true);
    Optional(parameters, "failReason", failReason);
    Record("mission_failed", std::move(parameters), extraData);
}

void MissionAbandoned(const Mission& mission, const Values& extraData) {
    Record("mission_abandoned", MissionParameters(mission, true), extraData);
}

void MissionStep(const Mission& mission, const Values& extraData, std::string_view stepName, std::string_view reward) {
    Values parameters = MissionParameters(mission, true);
    Optional(parameters, "stepName", stepName);
    Optional(parameters, "reward", reward);
    Record("mission_step", std::move(parameters), extraData);
}

void FeatureUnlocked(std::string_view featureName, std::string_view featureType, const Values& extraData) {
    Record("feature_unlocked", {{"featureName", std::string(featureName)}, {"featureType", std::string(featureType)}},
           extraData);
}

const std::vector<Event>& events() {
    return Events();
}

void ClearEvents() {
    Events().clear();
}

} // namespace Engine::Publisher::Analytics
