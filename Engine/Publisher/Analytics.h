#pragma once

#include "Engine/Publisher/PublisherValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Mission and feature events. Each is logged, kept for tests and appended as one JSON line to a file in the data
/// folder; nothing is sent anywhere.
namespace Engine::Publisher::Analytics {

/// The file of events in the data folder, newest last.
inline constexpr std::string_view FileName = "analytics.jsonl";
/// Where the file goes once it is full; the one before it is dropped then.
inline constexpr std::string_view OlderFileName = "analytics.old.jsonl";
/// No line makes the file larger than this; the events it would not hold start a new file.
inline constexpr uintmax_t MaxFileBytes = uintmax_t{1024} * 1024;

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

/// How many of the latest events are kept at least; never more than twice as many are held.
inline constexpr size_t MostKeptEvents = 512;

/// The latest events of this application, oldest first: all of them until there are twice MostKeptEvents, and never
/// fewer than the last MostKeptEvents. A failed write to the file loses only that line.
const std::vector<Event>& events();
void ClearEvents();

} // namespace Engine::Publisher::Analytics
