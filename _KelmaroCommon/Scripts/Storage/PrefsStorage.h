/*
 * Implements the typed getters and setters over the settings store, and leaves events, dates and
 * the object table to StorageBase.
 */
#pragma once

#include "_KelmaroCommon/Scripts/Storage/StorageBase.h"

namespace Kelmaro::Common {

/// The storage over the engine's settings store.
class PrefsStorage final : public StorageBase {
public:
    // Loads at once, so saved objects can be read from a new storage without a call to Load.
    PrefsStorage();

    // Accepts the key and does nothing with it.
    void SetDontSync(std::string_view) override {}
    bool HasKey(std::string_view key) const override;

    bool GetBool(std::string_view key, bool defaultValue) const override;
    void SetBool(std::string_view key, bool value) override;
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    int64_t GetLong(std::string_view key, int64_t defaultValue) const override;
    void SetLong(std::string_view key, int64_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetStringList(std::string_view key, const std::vector<std::string>& value) override;
    std::optional<std::vector<std::string>> GetStringList(std::string_view key) const override;

    void Clear() override;
    // Runs the same load whatever the flag says.
    void Load(bool isCloudSync) override;
    using StorageBase::Save;

private:
    // A type of its own, so that PerApplication is asked for this table and not for just any
    // ObjectTable.
    struct SharedObjects : ObjectTable {};

    // Declaring this overload hides the base's Save without arguments, which the using declaration
    // above brings back.
    void Save(bool immiediate) override;
};

} // namespace Kelmaro::Common
