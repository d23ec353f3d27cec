/*
 * Checks the storage service over the engine's settings store: plain values, objects kept in
 * memory until a save, and what is left after a relaunch or a damaged file. Plain values go
 * straight to the store, where the tests read them back through Settings to pin down their stored
 * form. Objects reach it on Save as one text each, with their keys listed under "__objects", and a
 * later storage finds them through that list. Tests that look at durability call Relaunch, after
 * which storages have to be made anew.
 */
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"
#include "Engine/Storage/SettingsStore.h"
#include "Tests/Support/EngineTest.h"

#include <map>

using namespace Engine;
using Kelmaro::Common::IStorageService;
using Kelmaro::Common::PrefsStorage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

namespace StoredFixtures {

// Sits in a named namespace because the type's full name becomes part of the saved text, as
// "StoredFixtures.Progress". Renaming either one changes what the tests expect to find in the
// store.
struct Progress {
    int level = 0;
    std::string name;

    // The names given here are the keys of the saved JSON, which lists them in this order.
    void Describe(Fields& fields) {
        fields.Add("level", level);
        fields.Add("name", name);
    }
    // Lets whole objects be compared with what was read back.
    bool operator==(const Progress&) const = default;
};

} // namespace StoredFixtures

namespace {

using StoredFixtures::Progress;

class PrefsStorageTest : public EngineTest {
protected:
    void TearDown() override {
        // The storages go before the engine that they work on is torn down.
        storages.clear();
        EngineTest::TearDown();
    }

    /// A storage as a container makes it; each launch of the application needs fresh ones.
    IStorageService& MakeStorage() { return *storages.emplace_back(std::make_unique<PrefsStorage>()); }

    /// Ends this launch, as quitting does, and starts the next one over the same data folder.
    void Relaunch() {
        // References handed out by MakeStorage are dead after this, so a test has to make a new
        // storage for the next launch.
        storages.clear();
        Boot();
    }

    // Held by pointer so that making another storage does not move the earlier ones, to which
    // tests still hold references.
    std::vector<std::unique_ptr<PrefsStorage>> storages;
};

TEST_F(PrefsStorageTest, MissingKeysReadAsTheirDefaults) {
    const IStorageService& storage = MakeStorage();
    EXPECT_FALSE(storage.HasKey("kel.none"));
    EXPECT_EQ(storage.GetInt("kel.none"), 0);
    EXPECT_EQ(storage.GetInt("kel.none", 7), 7);
    EXPECT_EQ(storage.GetFloat("kel.none"), 0.0f);
    EXPECT_EQ(storage.GetFloat("kel.none", 2.5f), 2.5f);
    EXPECT_EQ(storage.GetString("kel.none"), "");
    EXPECT_EQ(storage.GetString("kel.none", "x"), "x");
    EXPECT_EQ(storage.GetLong("kel.none"), 0);
    EXPECT_EQ(storage.GetLong("kel.none", 7), 7);
    EXPECT_EQ(storage.GetDate("kel.none").ticks, 0);
    EXPECT_FALSE(storage.GetBool("kel.none"));
    EXPECT_FALSE(storage.GetBool("kel.none", false));
    EXPECT_TRUE(storage.GetBool("kel.none", true));
    // A missing list reads as no list, which callers can tell from a stored empty one.
    EXPECT_EQ(storage.GetStringList("kel.none"), std::nullopt);
    EXPECT_EQ(storage.GetObject<int>("kel.none", 3), 3);
}

TEST_F(PrefsStorageTest, ValuesTakeTheirStoredFormsAndReadBack) {
    IStorageService& storage = MakeStorage();
    // Far beyond 32 bits, and with digits down to the last tick, so any rounding on the way would
    // show.
    const DateTime date{638'000'000'123'456'789};
    storage.SetBool("kel.on", true);
    storage.SetBool("kel.off", false);
    storage.SetInt("kel.int", -3);
    storage.SetFloat("kel.float", 0.1f);
    storage.SetString("kel.text", "héllo \"x\"");
    storage.SetLong("kel.long", -5);
    storage.SetLong("kel.big", 9'000'000'000);
    storage.SetDate("kel.date", date);
    storage.SetStringList("kel.list", {"a", "b"});
    storage.SetStringList("kel.empty", {});

    // Reads past the service to see the stored forms: flags as the integers 1 and 0, long numbers
    // and dates as decimal text, lists as JSON arrays. The default of -1 differs from both flag
    // values, so a missing key would be noticed.
    const SettingsStore& store = Settings();
    EXPECT_EQ(store.GetInt("kel.on", -1), 1);
    EXPECT_EQ(store.GetInt("kel.off", -1), 0);
    EXPECT_EQ(store.GetInt("kel.int"), -3);
    EXPECT_EQ(store.GetFloat("kel.float"), 0.1f);
    EXPECT_EQ(store.GetString("kel.text"), "héllo \"x\"");
    EXPECT_EQ(store.GetString("kel.long"), "-5");
    EXPECT_EQ(store.GetString("kel.big"), "9000000000");
    EXPECT_EQ(store.GetString("kel.date"), "638000000123456789");
    EXPECT_EQ(store.GetString("kel.list"), R"(["a","b"])");
    EXPECT_EQ(store.GetString("kel.empty"), "[]");

    EXPECT_TRUE(storage.GetBool("kel.on"));
    EXPECT_FALSE(storage.GetBool("kel.off", true));
    // A flag is stored as an integer, so it can be read as one too.
    EXPECT_EQ(storage.GetInt("kel.on"), 1);
    EXPECT_EQ(storage.GetLong("kel.long", 7), -5);
    EXPECT_EQ(storage.GetLong("kel.big"), 9'000'000'000);
    EXPECT_EQ(storage.GetDate("kel.date"), date);
    EXPECT_THAT(storage.GetStringList("kel.list"), Optional(ElementsAre("a", "b")));
    // An empty list comes back as a list with nothing in it, not as a missing one.
    EXPECT_THAT(storage.GetStringList("kel.empty"), Optional(ElementsAre()));
    EXPECT_TRUE(storage.HasKey("kel.list"));
}

TEST_F(PrefsStorageTest, ReadsWhatOthersWrote) {
    SettingsStore& store = Settings();
    // The number, the null and the nested list are dropped and the texts keep their order.
    store.SetString("kel.mixed", R"(["a", 1, "b", null, ["c"]])");
    store.SetString("kel.number", "1200");
    store.SetString("kel.word", "seven");
    store.SetString("kel.notList", R"({"a": 1})");
    store.SetString("kel.broken", "[\"a\"");
    store.SetInt("kel.int", 4);

    const IStorageService& storage = MakeStorage();
    EXPECT_THAT(storage.GetStringList("kel.mixed"), Optional(ElementsAre("a", "b")));
    EXPECT_EQ(storage.GetLong("kel.number"), 1200);
    // Long numbers are stored as text, so this text reads as a long but not as an int. The same
    // holds the other way round two lines below, where a stored int does not read as a long.
    EXPECT_EQ(storage.GetInt("kel.number", 9), 9) << "a value of another type reads as the default";
    EXPECT_EQ(storage.GetString("kel.int", "d"), "d");
    EXPECT_EQ(storage.GetLong("kel.int", 6), 6);
    // A value that is not text gives an empty list, while text that is no JSON list gives none at
    // all, as checked further down.
    EXPECT_THAT(storage.GetStringList("kel.int"), Optional(ElementsAre()));

    // Damaged or hand-edited texts read as the default, or as no list, and never stop the reader.
    for (const char* key : {"kel.word", "kel.broken"}) {
        EXPECT_EQ(storage.GetLong(key, 3), 3) << key;
        EXPECT_EQ(storage.GetDate(key), Engine::DateTime{0}) << key;
    }
    // Twenty digits, more than a 64-bit integer can hold, so it reads as the default and not as a
    // cut-off number.
    store.SetString("kel.vast", "99999999999999999999");
    EXPECT_EQ(storage.GetLong("kel.vast", 3), 3);
    for (const char* key : {"kel.notList", "kel.broken", "kel.word"}) {
        EXPECT_EQ(storage.GetStringList(key), std::nullopt) << key;
    }
}

TEST_F(PrefsStorageTest, ASaveRaisesSavingAndMakesEverythingDurable) {
    IStorageService& storage = MakeStorage();
    int saves = 0;
    storage.Saving().Add([&] { ++saves; });
    storage.SetInt("kel.coins", 12);

    storage.Save();
    EXPECT_EQ(saves, 1);
    // The key list is written even when there are no objects.
    EXPECT_EQ(Settings().GetString("__objects"), "[]");
    const std::string file = data.Read(SettingsStore::FileName);
    // Looks at the file itself, because the store in memory would give the same answer without
    // anything having been written.
    EXPECT_THAT(file, HasSubstr("\"kel.coins\": 12"));
    EXPECT_THAT(file, HasSubstr(R"("__objects": "[]")"));

    storage.SetInt("kel.coins", 13);
    // Raises the same event as Save and has the new value in the file by the time it returns.
    storage.SaveImmiediate();
    EXPECT_EQ(saves, 2);
    EXPECT_THAT(data.Read(SettingsStore::FileName), HasSubstr("\"kel.coins\": 13"));
}

TEST_F(PrefsStorageTest, ASaveThatCannotWriteKeepsEverythingForTheNext) {
    IStorageService& storage = MakeStorage();
    storage.SetInt("kel.coins", 12);
    storage.SetObject("kel.count", 3);
    // The store writes a temporary file first; a folder in its place makes that fail.
    std::filesystem::create_directory(data.path() / "settings.json.tmp");

    // The failure is logged and not thrown, so the caller goes on with its values still in memory.
    storage.Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(storage.GetInt("kel.coins"), 12);

    std::filesystem::remove(data.path() / "settings.json.tmp");
    // Nothing is set again before this second save, so the value and the object found after the
    // relaunch must have been kept through the failed one.
    storage.Save();
    Relaunch();
    const IStorageService& next = MakeStorage();
    EXPECT_EQ(next.GetInt("kel.coins"), 12);
    EXPECT_EQ(next.GetObject<int>("kel.count"), 3);
}

TEST_F(PrefsStorageTest, AFileWrittenElsewhereIsReadWithCare) {
    // The file is put in place between the shut-down and the next boot, so that the new launch
    // reads it.
    ShutDown();
    data.Write(SettingsStore::FileName,
               R"({"kel.coins": "many", "kel.on": 1, "kel.long": "-5", "kel.list": [1], "kel.level": 4})");
    Boot();
    const IStorageService& storage = MakeStorage();
    // The key is there but holds text, so the number reads as the default.
    EXPECT_EQ(storage.GetInt("kel.coins", 7), 7);
    EXPECT_TRUE(storage.GetBool("kel.on"));
    EXPECT_EQ(storage.GetLong("kel.long"), -5);
    // An array is not a kind of value the store keeps, so its key counts as missing, while the
    // other keys of the file still load.
    EXPECT_FALSE(storage.HasKey("kel.list"));
    EXPECT_EQ(storage.GetInt("kel.level"), 4);

    storages.clear();
    ShutDown();
    data.Write(SettingsStore::FileName, "{\"kel.level\": 4,");
    // The backup is spoilt along with the main file, so neither offers anything to read and the
    // store starts empty.
    data.Write(SettingsStore::BackupName, "not JSON either");
    Boot();
    IStorageService& fresh = MakeStorage();
    EXPECT_FALSE(fresh.HasKey("kel.level"));
    fresh.SetInt("kel.level", 5);
    // Starting empty must not stop later saves: the value has to replace the unreadable file and
    // be there in the next launch.
    fresh.Save();
    Relaunch();
    EXPECT_EQ(MakeStorage().GetInt("kel.level"), 5);
}

TEST_F(PrefsStorageTest, ObjectsAreSavedAsTheirTypeAndJsonAndLoadInTheNextLaunch) {
    IStorageService& storage = MakeStorage();
    storage.SetObject("kel.progress", Progress{3, "Swamp"});
    storage.SetObject("kel.count", 5);
    EXPECT_EQ(storage.GetObject<Progress>("kel.progress"), (Progress{3, "Swamp"}));
    EXPECT_FALSE(storage.HasKey("kel.progress")) << "objects reach the store only when saved";

    storage.Save();
    // The object's JSON is held as a text inside the outer JSON, hence the escaped quotes. The
    // type name beside it tells the next launch what to build.
    EXPECT_EQ(Settings().GetString("kel.progress"),
              R"({"type":"StoredFixtures.Progress","json":"{\"level\":3,\"name\":\"Swamp\"}"})");
    EXPECT_EQ(Settings().GetString("kel.count"), R"({"type":"int","json":"5"})");
    // The keys are in alphabetical order here, not in the order in which they were set.
    EXPECT_EQ(Settings().GetString("__objects"), R"(["kel.count","kel.progress"])");

    Relaunch();
    const IStorageService& next = MakeStorage();
    EXPECT_EQ(next.GetObject<Progress>("kel.progress"), (Progress{3, "Swamp"}));
    EXPECT_EQ(next.GetObject<int>("kel.count"), 5);
    EXPECT_EQ(next.GetObject<float>("kel.count"), 5.0f) << "a number converts to another kind of number";
}

TEST_F(PrefsStorageTest, ObjectsConvertOnlyToWhatTheyCanBe) {
    // The cast holds because MakeStorage creates nothing but PrefsStorage; the concrete type is
    // needed for GetClassObject below.
    auto& storage = static_cast<PrefsStorage&>(MakeStorage());
    storage.SetObject("kel.progress", Progress{1, "a"});
    storage.SetObject("kel.half", 2.5f);
    storage.SetObject("kel.name", std::string("frog"));

    // Number kinds convert into one another, here dropping the fraction: 2.5 becomes 2.
    EXPECT_EQ(storage.GetObject<int>("kel.half"), 2);
    // Without a conversion between the two types the default is returned, and the stored object
    // stays as it was.
    EXPECT_EQ(storage.GetObject<int>("kel.progress", -1), -1);
    EXPECT_EQ(storage.GetObject<Progress>("kel.half", Progress{9, "d"}), (Progress{9, "d"}));
    EXPECT_EQ(storage.GetObject<int>("kel.name", -1), -1);
    EXPECT_EQ(storage.GetObject<std::string>("kel.name"), "frog");

    EXPECT_THAT(storage.GetClassObject<Progress>("kel.progress"), Optional(Progress{1, "a"}));
    // Here a default does not help: an object of another type gives nothing, and only a missing
    // key, as in the next check, gives the default.
    EXPECT_EQ(storage.GetClassObject<Progress>("kel.half", Progress{}), std::nullopt);
    EXPECT_THAT(storage.GetClassObject<Progress>("kel.none", Progress{2, "d"}), Optional(Progress{2, "d"}));

    // Setting a key again replaces its object.
    storage.SetObject("kel.progress", Progress{2, "b"});
    EXPECT_EQ(storage.GetObject<Progress>("kel.progress"), (Progress{2, "b"}));
}

TEST_F(PrefsStorageTest, TwoStoragesKeepEachOthersObjects) {
    IStorageService& boot = MakeStorage();
    IStorageService& core = MakeStorage();
    boot.SetObject("kel.first", 1);
    core.SetObject("kel.second", 2);
    // Read before any save, so the two storages must share their objects in memory and not merely
    // through the store.
    EXPECT_EQ(core.GetObject<int>("kel.first"), 1);

    boot.Save();
    // The second save writes the key list again and must not leave out the object that was set
    // through the other storage.
    core.Save();
    Relaunch();
    const IStorageService& next = MakeStorage();
    EXPECT_EQ(next.GetObject<int>("kel.first"), 1);
    EXPECT_EQ(next.GetObject<int>("kel.second"), 2);
}

TEST_F(PrefsStorageTest, DeleteKeyForgetsOnlyTheObject) {
    IStorageService& storage = MakeStorage();
    storage.SetObject("kel.kept", 1);
    storage.SetObject("kel.dropped", 2);
    storage.Save();
    // Set after the save and as a plain value, to show that DeleteKey below leaves such values
    // alone.
    storage.SetInt("kel.plain", 4);

    storage.DeleteKey("kel.dropped");
    storage.DeleteKey("kel.plain");
    // The object is gone from memory at once, although its saved text can still be found in the
    // store.
    EXPECT_EQ(storage.GetObject<int>("kel.dropped", -1), -1);
    EXPECT_TRUE(storage.HasKey("kel.dropped")) << "the text of the earlier save stays stored";
    EXPECT_EQ(storage.GetInt("kel.plain"), 4);

    storage.Save();
    // The next save writes the list without the dropped key, so the following launch no longer
    // takes it for an object.
    EXPECT_EQ(Settings().GetString("__objects"), R"(["kel.kept"])");
    Relaunch();
    const IStorageService& next = MakeStorage();
    EXPECT_EQ(next.GetObject<int>("kel.kept"), 1);
    EXPECT_EQ(next.GetObject<int>("kel.dropped", -1), -1);
}

TEST_F(PrefsStorageTest, AnObjectWithoutAStoredFormLastsOnlyInMemory) {
    IStorageService& storage = MakeStorage();
    // A map of this kind cannot be written as a type and JSON, yet it can be kept and read back as
    // it is within one launch.
    const std::map<int, int> table{{1, 2}};
    storage.SetObject("kel.table", table);
    EXPECT_EQ(storage.GetObject<decltype(table)>("kel.table"), table);

    storage.Save();
    // The default "none" would come back for a missing key, so this shows that the key is stored
    // with an empty text.
    EXPECT_EQ(Settings().GetString("kel.table", "none"), "");
    EXPECT_THAT(logged, testing::Contains(HasSubstr("\"kel.table\" has no stored form")));
    Relaunch();
    // With no stored form to rebuild the table from, the next launch reads the default, an empty
    // map.
    EXPECT_TRUE(MakeStorage().GetObject<decltype(table)>("kel.table").empty());
}

TEST_F(PrefsStorageTest, DamagedObjectTextsStayUnread) {
    SettingsStore& store = Settings();
    // Four listed keys: one with cut-off JSON, one of an unknown type, one with no text at all and
    // one in order. The good one stands last, so a reader that gave up at the first bad entry
    // would miss it.
    store.SetString("__objects", R"(["kel.garbled", "kel.unknown", "kel.missing", "kel.good"])");
    store.SetString("kel.garbled", "{\"type\":");
    store.SetString("kel.unknown", R"({"type":"Nowhere.Thing","json":"1"})");
    store.SetString("kel.good", R"({"type":"int","json":"8"})");

    // Made after the texts are written, so it meets them as a new launch would.
    const IStorageService& storage = MakeStorage();
    EXPECT_EQ(storage.GetObject<int>("kel.garbled", -1), -1);
    EXPECT_EQ(storage.GetObject<int>("kel.unknown", -1), -1);
    EXPECT_EQ(storage.GetObject<int>("kel.missing", -1), -1);
    EXPECT_EQ(storage.GetObject<int>("kel.good"), 8);
}

TEST_F(PrefsStorageTest, ClearEmptiesMemoryAndTheWholeStore) {
    IStorageService& storage = MakeStorage();
    int loads = 0;
    storage.Loaded().Add([&] { ++loads; });
    storage.SetInt("kel.coins", 3);
    storage.SetObject("kel.progress", Progress{1, "a"});
    storage.Save();
    // Written past the service, to show that Clear empties the whole store and not just what this
    // storage has set.
    Settings().SetString("kel.debugCohort", "B");

    storage.Clear();
    for (const char* key : {"kel.coins", "kel.progress", "__objects", "kel.debugCohort"}) {
        EXPECT_FALSE(storage.HasKey(key)) << key;
    }
    // The object is gone from memory as well, so a default-made one is returned.
    EXPECT_EQ(storage.GetObject<Progress>("kel.progress"), Progress{});

    storage.Load(false);
    // Exactly one in total, so neither the save nor the clear above raised the event along with
    // the load.
    EXPECT_EQ(loads, 1);
    // Saving after the clear carries the emptied state to the file, so the coins saved earlier do
    // not return in the next launch.
    storage.Save();
    Relaunch();
    EXPECT_FALSE(MakeStorage().HasKey("kel.coins"));
}

} // namespace
