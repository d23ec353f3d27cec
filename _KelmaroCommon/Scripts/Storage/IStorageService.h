#pragma once

#include "Engine/Core/Time.h"
#include "_KelmaroCommon/Scripts/Collections/BetterEvent.h"
#include "_KelmaroCommon/Scripts/Storage/StoredObject.h"

namespace Kelmaro::Common {

/// The game's one persistent key-value store. Values become durable at the next save.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// Raised at the start of every save.
    virtual BetterEvent<>& Saving() = 0;
    /// Raised at the end of every load.
    virtual BetterEvent<>& Loaded() = 0;

    virtual void SetDontSync(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    /// Throws an Error when the stored text is not a number.
    virtual int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const = 0;
    virtual void SetLong(std::string_view key, int64_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetStringList(std::string_view key, const std::vector<std::string>& value) = 0;
    /// No list for a missing key. Throws an Error when the stored text is not a list.
    virtual std::optional<std::vector<std::string>> GetStringList(std::string_view key) const = 0;
    virtual void SetDate(std::string_view key, Engine::DateTime date) = 0;
    virtual Engine::DateTime GetDate(std::string_view key) const = 0;

    /// Keeps a copy in memory, which the next save writes. ObjectJson says which types can be written.
    template <class T>
    void SetObject(std::string_view key, T value) {
        StoreObject(key, StoredObject::Of(std::move(value)));
    }
    template <class T>
    T GetObject(std::string_view key, T defaultValue = {}) const {
        const StoredObject* stored = FindObject(key);
        return stored ? stored->ConvertTo<T>().value_or(defaultValue) : defaultValue;
    }

    /// Forgets the key's object. A plain value stays stored.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Forgets every object and deletes every setting.
    virtual void Clear() = 0;
    virtual void SaveImmiediate() = 0;
    virtual void Save() = 0;
    virtual void Load(bool isCloudSync) = 0;

protected:
    virtual void StoreObject(std::string_view key, StoredObject object) = 0;
    virtual const StoredObject* FindObject(std::string_view key) const = 0;
};

} // namespace Kelmaro::Common
