/*
 * Turns mission and feature events into a name with ordered parameters and passes each through
 * Record, which logs it, tries to append it to the file and then keeps it in memory. The public
 * functions differ in the name and in which parameters they add. The kept events and the warning
 * flag are held per application. A failed write is caught inside Record, so the event is still
 * kept and the caller goes on.
 */
#include "Engine/Publisher/Analytics.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Host/Application.h"
#include "Engine/Storage/DataFiles.h"

#include <nlohmann/json.hpp>

namespace Engine::Publisher::Analytics {

namespace {

struct Recorded {
    std::vector<Event> events;
    /// One warning per application is enough to tell that the file is not being written.
    bool warned = false;
};

std::vector<Event>& Events() {
    return PerApplication<Recorded>().events;
}

// The score is left out for a start, when there is none to report yet. An attempt of 0 is still
// written, because the test asks whether the optional is set and not what it holds.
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

// Visiting keeps the type, so numbers and bools reach the file as JSON numbers and bools and not
// as the quoted text ToText would give.
nlohmann::ordered_json ToJson(const Value& value) {
    return std::visit([](const auto& held) { return nlohmann::ordered_json(held); }, value);
}

std::string JsonLine(const std::string& name, const Values& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    // The event name goes in first because ordered_json keeps its members in a vector: another key
    // added to the line after this reference is taken could move what it refers to.
    nlohmann::ordered_json& arguments = line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // A repeated key overwrites the earlier value here, so extra data wins over a mission
        // parameter of the same name. The log line and the kept event hold both.
        arguments[key] = ToJson(value);
    }
    // A name that is not valid text must not cost the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

/// Starts a new file when the line would take the present one past its bound, so that the two files together
/// never hold more than twice the bound.
void AppendToFile(const std::string& line) {
    if (line.size() > MaxFileBytes) {
        throw Error("An event of {} bytes is larger than the whole file may be.", line.size());
    }
    const std::filesystem::path folder = Application::current().host().dataFolder();
    const std::filesystem::path file = folder / FileName;
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(file, missing);
    // When the size cannot be read, as before the first event, nothing is moved and the append
    // goes ahead. A line that fills the file to exactly the bound still fits.
    if (!missing && size + line.size() > MaxFileBytes) {
        std::filesystem::rename(file, folder / OlderFileName);
    }
    DataFiles::AppendText(FileName, line);
}

// An empty value leaves the key out altogether, so readers of the file must expect it to be
// absent.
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
    Recorded& recorded = PerApplication<Recorded>();
    try {
        AppendToFile(JsonLine(name, parameters));
    } catch (const std::exception& error) {
        // Play goes on without the line: the events are for the publisher, not for the player.
        if (!std::exchange(recorded.warned, true)) {
            // The exchange returns the old flag while setting it, so later failures pass by
            // silently.
            Log::Warning("Analytics events are not written to {}: {}", FileName, error.what());
        }
    }
    // Only the latest are kept: a long session must not keep every event it ever sent.
    if (recorded.events.size() >= 2 * MostKeptEvents) {
        // With 512 to keep, the trim happens at 1024 held: the first 513 go, 511 stay, and the
        // push below makes 512. Trimming in bulk spares moving the whole vector for each event.
        recorded.events.erase(recorded.events.begin(),
                              recorded.events.end() - static_cast<std::ptrdiff_t>(MostKeptEvents) + 1);
    }
    recorded.events.push_back({std::move(name), std::move(parameters)});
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

// Both names are written even when empty, unlike the optional texts of the mission events.
void FeatureUnlocked(std::string_view featureName, std::string_view featureType, const Values& extraData) {
    Record("feature_unlocked", {{"featureName", std::string(featureName)}, {"featureType", std::string(featureType)}},
           extraData);
}

// This is the live vector, not a copy: recording another event can trim or reallocate it, so take
// no element reference across one.
const std::vector<Event>& events() {
    return Events();
}

// Empties the memory alone; the file and the flag for the one warning stay as they are.
void ClearEvents() {
    Events().clear();
}

} // namespace Engine::Publisher::Analytics
