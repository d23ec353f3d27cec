#pragma once

#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <map>

namespace Kelmaro::Common {

/// What every storage does alike: events, dates, and objects on top of its plain texts.
class StorageBase : public Engine::Tracked, public IStorageService {
public:
    static constexpr std::string_view StorageKey = "__storage";
    /// Lists the keys that hold objects.
    static constexpr std::string_view ObjectsKey = "__objects";

    BetterEvent<>& Saving() override { return _savingEvent; }
    BetterEvent<>& Loaded() override { return _loadedEvent; }

    void SetDate(std::string_view key, Engine::DateTime date) override { SetLong(key, date.ticks); }
    Engine::DateTime GetDate(std::string_view key) const override { return {GetLong(key)}; }

    /// The default for a missing key; empty when the key holds another type.
    template <class T>
    std::optional<T> GetClassObject(std::string_view key, std::optional<T> defaultValue = {}) const {
        const StoredObject* stored = FindObject(key);
        return stored ? stored->As<T>() : defaultValue;
    }

    void DeleteKey(std::string_view key) override;
    void Clear() override { _storage.clear(); }
    void SaveImmiediate() override { Save(true); }
    void Save() override { Save(false); }

protected:
    /// An empty entry marks a deleted key, so that a load does not bring its old text back.
    using ObjectTable = std::map<std::string, std::optional<StoredObject>, std::less<>>;

    /// Storages over the same texts must share one table, or each one's save would drop the other's objects.
    explicit StorageBase(ObjectTable& storage) : _storage(storage) {}

    virtual void Save(bool immiediate) = 0;

    void BoxObjects();
    /// Takes in the saved objects that are not in memory yet.
    void UnboxObjects();

    void StoreObject(std::string_view key, StoredObject object) override;
    const StoredObject* FindObject(std::string_view key) const override;

private:
    /// The saved form of an object.
    struct ObjectEntry {
        std::string type;
        std::string json;

        void Describe(Engine::Fields& fields);
    };

    ObjectTable& _storage;
    BetterEvent<> _savingEvent{10};
    BetterEvent<> _loadedEvent{10};
};

} // namespace Kelmaro::Common
