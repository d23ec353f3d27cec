#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Integers, floats and texts by key, kept in one readable file. A missing key, or one of another type, reads as the
/// default. Changes stay in memory until Flush, or until the store is destroyed.
class SettingsStore {
public:
    static constexpr std::string_view FileName = "settings.json";
    static constexpr std::string_view BackupName = "settings.backup.json";

    /// The store in the running application's data folder.
    SettingsStore();
    /// A file that does not parse is set aside, never overwritten; the last good copy is loaded in its place.
    explicit SettingsStore(std::filesystem::path folder);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Makes the changes durable; a process killed at any moment leaves the old state or the new one, whole.
    /// A failure is logged and gives false: the values stay in memory and the next flush tries again.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    void SetDamagedFilesAside();

    std::filesystem::path _folder;
    std::map<std::string, Value, std::less<>> _values;
    /// Nothing is written until these are out of the way.
    std::vector<std::filesystem::path> _damagedFiles;
    bool _hasChanges = false;
};

/// The running application's settings, loaded on first use and flushed when it shuts down.
SettingsStore& Settings();

} // namespace Engine
