#pragma once

#include "Engine/Publisher/PublisherValues.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Mission and feature events. They are logged on this machine, one line each, and kept for tests; none is sent.
namespace Engine::Publisher::Analytics {

/// What every mission event says about the mission.
struct Mission {
    bool isTutorial = false;
    std::string missionType;
    std::string missionName;
    std::string missionID;
    std::optional<int> missionAttempt;
    int score = 0;
};

/// One recorded event: its name and its parameters, the mission's first and the extra data after them.
struct Event {
    std::string name;
    Values parameters;
};

void MissionStarted(const Mission& mission, const Values& extraData = {});
/// The reward, when there is one, is named in the event.
void MissionCompleted(const Mission& mission, const Values& extraData = {}, std::string_view reward = {});
void MissionFailed(const Mission& mission, const Values& extraData = {}, std::string_view failReason = {});
void MissionAbandoned(const Mission& mission, const Values& extraData = {});
void MissionStep(const Mission& mission, const Values& extraData = {}, std::string_view stepName = {},
                 std::string_view reward = {});
void FeatureUnlocked(std::string_view featureName, std::string_view featureType, const Values& extraData = {});

/// The events of this application so far, oldest first.
const std::vector<Event>& events();
void ClearEvents();

} // namespace Engine::Publisher::Analytics
