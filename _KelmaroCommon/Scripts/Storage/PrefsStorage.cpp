/*
 * Keeps plain values directly in the engine's settings store, with 64-bit integers and string
 * lists as text. Objects live in the table of StorageBase, which the constructor and Load fill
 * from the settings and Save writes back. Setters therefore change the settings at once, while
 * objects reach them only in a save.
 */
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Storage/SettingsStore.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Kelmaro::Common {

// The table belongs to the application, not to this storage, so several storages over the same
// settings see the same objects.
PrefsStorage::PrefsStorage() : StorageBase(PerApplication<SharedObjects>()) {
    Load(false);
}

bool PrefsStorage::HasKey(std::string_view key) const {
    // Looks only at the settings: a new object's key is not found before the first save writes its
    // text.
    return Settings().HasKey(key);
}

bool PrefsStorage::GetBool(std::string_view key, bool defaultValue) const {
    return Settings().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PrefsStorage::SetBool(std::string_view key, bool value) {
    Settings().SetInt(key, value ? 1 : 0);
}

int PrefsStorage::GetInt(std::string_view key, int defaultValue) const {
    return Settings().GetInt(key, defaultValue);
}

void PrefsStorage::SetInt(std::string_view key, int value) {
    Settings().SetInt(key, value);
}

int64_t PrefsStorage::GetLong(std::string_view key, int64_t defaultValue) const {
    // The default takes the same way through text, so a missing key simply parses back to it.
    const std::string text = Settings().GetString(key, std::to_string(defaultValue));
    int64_t value = 0;
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12abc" yields 12 without an
    // error; the check of the end pointer rejects it.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        // A damaged or hand-edited value must not stop whatever reads it.
        Log::Warning("Expected a 64-bit integer under \"{}\", found \"{}\"; {} is used instead.", key, text,
                     defaultValue);
        return defaultValue;
    }
    return value;
}

void PrefsStorage::SetLong(std::string_view key, int64_t value) {
    Settings().SetString(key, std::to_string(value));
}

float PrefsStorage::GetFloat(std::string_view key, float defaultValue) const {
    return Settings().GetFloat(key, defaultValue);
}

void PrefsStorage::SetFloat(std::string_view key, float value) {
    Settings().SetFloat(key, value);
}

std::string PrefsStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return Settings().GetString(key, defaultValue);
}

void PrefsStorage::SetString(std::string_view key, std::string_view value) {
    Settings().SetString(key, value);
}

void PrefsStorage::SetStringList(std::string_view key, const std::vector<std::string>& value) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw. The -1
    // keeps the text on one line.
    Settings().SetString(key, nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<std::vector<std::string>> PrefsStorage::GetStringList(std::string_view key) const {
    if (!HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = Settings().GetString(key, "[]");
    // With exceptions off, damaged text gives a discarded value, which is not an array and so ends
    // as no list.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (const nlohmann::json& element : json) {
        // Other elements are skipped: ["a",1,"b"] reads as a and b.
        if (element.is_string()) {
            list.push_back(element.get<std::string>());
        }
    }
    return list;
}

void PrefsStorage::Clear() {
    // Both halves are needed: objects left in the table would be written back by the next save,
    // and texts left in the settings would return with the next load.
    StorageBase::Clear();
    Settings().DeleteAll();
}

void PrefsStorage::Load(bool /*isCloudSync*/) {
    // Objects come in before the event, so that its listeners can already read them.
    UnboxObjects();
    Loaded().Invoke();
}

void PrefsStorage::Save(bool /*immiediate*/) {
    // The order matters: listeners may still set values and objects, BoxObjects then turns the
    // objects into settings texts, and only after that are the settings flushed. The flag makes no
    // difference here.
    Saving().Invoke();
    BoxObjects();
    Settings().Flush();
}

} // namespace Kelmaro::Common
