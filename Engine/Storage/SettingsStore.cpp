/*
 * Keeps typed settings in a map, loaded from a JSON file or, when that is missing or damaged, from
 * its backup. Reading only notes damaged files in _damagedFiles; they are renamed at the end of
 * construction, or else by Flush before it writes. Setters touch memory alone and raise
 * _hasChanges, which Flush clears once both files are replaced. A value that cannot be converted
 * is logged and skipped, while the rest of the file still loads.
 */
#include "Engine/Storage/SettingsStore.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Host/Application.h"
#include "Engine/Storage/DataFiles.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

namespace Engine {
namespace {

// Single precision, so that 0.1f is written as 0.1 and read back exactly.
using SettingsJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, float>;
using Setting = std::variant<int, float, std::string>;

// JSON has no number for infinity or NaN, so those are written as {"float": "inf"}.
constexpr const char* SpelledFloatKey = "float";

SettingsJson SettingToJson(const Setting& value) {
    const float* number = std::get_if<float>(&value);
    if (number && !std::isfinite(*number)) {
        // std::to_string gives "inf", "-inf" or "nan", all of which std::stof reads back.
        return {{SpelledFloatKey, std::to_string(*number)}};
    }
    // The kind survives the trip: the int 2 is written as 2 and the float 2 as 2.0.
    return std::visit([](const auto& plain) { return SettingsJson(plain); }, value);
}

Setting SettingFromJson(const std::string& key, const nlohmann::json& json) {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // The largest float is about 3.4e38, so 1e39 is refused here; casting it would be
        // undefined.
        if (std::abs(number) > std::numeric_limits<float>::max()) {
            throw Error("\"{}\" is beyond the range of a float", key);
        }
        return static_cast<float>(number);
    }
    // Unsigned is tested first because is_number_integer is true for it too. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass as an int. The parser stores negatives as
    // signed, so -5 takes the second branch.
    if (json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>())
                                  : json.is_number_integer() && std::in_range<int>(json.get<int64_t>())) {
        return json.get<int>();
    }
    // False for anything but an object, so 3000000000, true, null and arrays all fall through to
    // the last error.
    if (json.contains(SpelledFloatKey)) {
        // The two JSON types differ, so this converts into a temporary, which the reference keeps
        // alive.
        const SettingsJson& spelled = json[SpelledFloatKey];
        try {
            return std::stof(spelled.get<std::string>());
        } catch (const std::exception&) {
            throw Error("\"{}\" holds {} where a float spelled out, such as \"inf\", was expected", key,
                        json.dump(-1, ' ', false, SettingsJson::error_handler_t::replace));
        }
    }
    throw Error("\"{}\" is not a 32-bit integer, a float or a text", key);
}

/// Null for a file that is missing, or damaged: then it is added to `damaged`. Read with double precision, so that a
/// number too large for a float costs its own key and not the whole file.
std::optional<nlohmann::json> ReadSettings(const std::filesystem::path& file,
                                           std::vector<std::filesystem::path>& damaged) {
    std::error_code unreachable;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::exists(file, unreachable)) {
        return std::nullopt;
    }
    try {
        std::ifstream stream(file, std::ios::binary);
        nlohmann::json json = nlohmann::json::parse(stream);
        if (!json.is_object()) {
            // Caught just below, so that valid JSON of another shape, such as an array, is treated
            // as damaged too.
            throw Error("it does not hold a JSON object");
        }
        return json;
    } catch (const std::exception& error) {
        // The parser's messages start with its own name for the error, which tells a player nothing.
        const std::string_view problem = error.what();
        const size_t nameEnd = problem.starts_with("[json.exception") ? problem.find("] ") : problem.npos;
        Log::Warning("The settings file {} cannot be read: {}", file.string(),
                     nameEnd == problem.npos ? problem : problem.substr(nameEnd + 2));
        damaged.push_back(file);
        return std::nullopt;
    }
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(Application::current().host().dataFolder()) {}

SettingsStore::SettingsStore(std::filesystem::path folder) : _folder(std::move(folder)) {
    // A copy half-written by a process that was killed is never read, and would otherwise stay for good.
    for (const std::string_view name : {FileName, BackupName}) {
        DataFiles::RemoveUnfinishedReplace(_folder / name);
    }
    std::optional<nlohmann::json> json = ReadSettings(_folder / FileName, _damagedFiles);
    if (json) {
        // Only looked at, so that a damaged copy is set aside rather than overwritten by the next flush.
        ReadSettings(_folder / BackupName, _damagedFiles);
    } else if ((json = ReadSettings(_folder / BackupName, _damagedFiles))) {
        Log::Warning("The last good copy of the settings was loaded from {}.", (_folder / BackupName).string());
        // Makes the next Flush write the main file again even if no setting is changed.
        _hasChanges = true;
    }
    if (json) {
        for (const auto& [key, value] : json->items()) {
            try {
                // A throw costs this key only, and the loop goes on to the next.
                _values.emplace(key, SettingFromJson(key, value));
            } catch (const std::exception& error) {
                Log::Warning("A value of the settings is ignored: {}.", error.what());
            }
        }
    }
    // Comes after both reads, when the list is complete. A path whose rename throws stays on the
    // list for Flush.
    Guarded([this] { SetDamagedFilesAside(); });
}

SettingsStore::~SettingsStore() {
    // Flush catches its own failures, which matters here because an exception must not leave a
    // destructor.
    Flush();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
        _hasChanges = true;
    }
}

void SettingsStore::DeleteAll() {
    // Emptying an empty store is no change, but earlier unsaved changes must still count.
    _hasChanges = _hasChanges || !_values.empty();
    _values.clear();
}

bool SettingsStore::Flush() {
    if (!_hasChanges) {
        return true;
    }
    try {
        // Starts as an object, because a default value is null: an empty store would then be saved
        // as "null", which ReadSettings takes for damage.
        SettingsJson json = SettingsJson::object();
        for (const auto& [key, value] : _values) {
            json[key] = SettingToJson(value);
        }
        // Bytes that are not valid UTF-8 are written as the replacement character; by default
        // dump() would throw, and one bad text would block every save.
        const std::string text = json.dump(2, ' ', false, SettingsJson::error_handler_t::replace) + '\n';

        SetDamagedFilesAside();
        // One after the other, so that at least one whole file exists at any moment. A stop in
        // between leaves the new settings here and the previous ones in the backup.
        DataFiles::Replace(_folder / FileName, text);
        DataFiles::Replace(_folder / BackupName, text);
    } catch (const std::exception& error) {
        Log::Error("The settings could not be saved, and stay in memory. {}", error.what());
        return false;
    }
    // Reached only when both files are written. If the backup alone fails, the flag stays up and
    // the next call writes both again.
    _hasChanges = false;
    return true;
}

// Null for a missing key and also for another type, without conversion: GetFloat on a key stored
// by SetInt gives the default.
template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(key, std::move(value));
        _hasChanges = true;
    } else if (found->second != value) {
        found->second = std::move(value);
        _hasChanges = true;
    }
}

void SettingsStore::SetDamagedFilesAside() {
    while (!_damagedFiles.empty()) {
        const std::filesystem::path& file = _damagedFiles.back();
        // The file may have gone since it was read, and then there is nothing to rename.
        if (std::filesystem::exists(file)) {
            Log::Warning("The damaged file was set aside as {}.", DataFiles::SetAside(file).string());
        }
        // Popped only after the rename, so a throw keeps the path listed. It also ends the life of
        // `file`.
        _damagedFiles.pop_back();
    }
}

SettingsStore& Settings() {
    return PerApplication<SettingsStore>();
}

} // namespace Engine
