/*
 * Keeps objects in a table in memory and moves them to and from the plain texts of the derived
 * storage. BoxObjects writes a list of keys and one text per object; UnboxObjects follows that
 * list back.
 */
#include "_KelmaroCommon/Scripts/Storage/StorageBase.h"

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

void StorageBase::ObjectEntry::Describe(Fields& fields) {
    // These names are part of the save format: under a changed name, UnboxObjects would find no
    // type in older entries and skip them.
    fields.Add("type", type);
    fields.Add("json", json);
}

void StorageBase::DeleteKey(std::string_view key) {
    if (const auto found = _storage.find(key); found != _storage.end()) {
        // Emptied, not erased: the entry left behind keeps UnboxObjects from restoring the saved
        // text.
        found->second.reset();
    }
}

void StorageBase::BoxObjects() {
    std::vector<std::string> keys;
    for (const auto& [key, object] : _storage) {
        if (object) {
            keys.push_back(key);
        }
    }
    // A load goes by this list, so leaving out the deleted keys is what makes their deletion last.
    SetStringList(ObjectsKey, keys);
    for (const std::string& key : keys) {
        const StoredObject& object = *_storage.at(key);
        if (!object.json) {
            Log::Warning("The {} under \"{}\" has no stored form, and is not saved.", object.type, key);
        }
        SetString(key, object.json ? ObjectJson::Write(ObjectEntry{object.type, *object.json}).value_or("") : "");
    }
}

void StorageBase::UnboxObjects() {
    using Keys = std::vector<std::string>;
    for (const std::string& key : ObjectJson::Read<Keys>(GetString(ObjectsKey)).value_or(Keys{})) {
        const std::string text = GetString(key);
        const std::optional<ObjectEntry> entry = ObjectJson::Read<ObjectEntry>(text);
        // An entry without a type still parses, with the field left empty, so this has to be
        // checked separately.
        if (entry && !entry->type.empty()) {
            // An existing entry wins, as it may be newer than the text or mark a deletion.
            _storage.try_emplace(key, StoredObject{entry->type, entry->json});
        }
    }
}

void StorageBase::StoreObject(std::string_view key, StoredObject object) {
    _storage.insert_or_assign(std::string(key), std::move(object));
}

const StoredObject* StorageBase::FindObject(std::string_view key) const {
    const auto found = _storage.find(key);
    // Points into the table, so it holds only until the entry is replaced, deleted or cleared.
    return found != _storage.end() && found->second ? &*found->second : nullptr;
}

} // namespace Kelmaro::Common
