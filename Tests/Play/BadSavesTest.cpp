/*
 * Starts the game on damaged settings files and plays one level with each. A single table of
 * stored keys supplies the good save, the spoiled saves and the bounds checked afterwards, so a
 * key added there takes part in all of them. The cases turn these saves into file texts; the test
 * writes them to a folder of its own, runs a playthrough on that folder, and then reads back what
 * the game left. The files must be written before the playthrough starts and read after it has
 * ended.
 */
#include "Engine/Storage/SettingsStore.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/Playtest/Playthrough.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <random>

// Named, since the unity build joins the unnamed namespaces of the whole folder.
namespace BadSaves {

using nlohmann::json;

/// How the game stores the value of a key.
enum class Kind { Int, Bool, Float, Text, Ticks };

// The table below fills the members by position, so their order must match its rows.
struct StoredKey {
    std::string name;
    Kind kind;
    /// What a player who has been through the tutorials and bought a little has under it.
    json good;
    /// The least and most the game may write there; checked where playing a level writes the key again.
    double lowest = 0;
    // Rows of texts, ticks and flags leave both bounds at 0. That does no harm, because the bounds
    // are compared only for keys marked as rewritten by a level.
    double highest = 0;
    bool rewrittenByALevel = false;
};

// Ceiling for counts without a tighter limit of their own. It lies below the largest 32-bit
// number, 2147483647, so a count left at that maximum is noticed.
constexpr double Most = 1e9;

/// Every key that the game stores, with the shipped skins and rarities filled in.
std::vector<StoredKey> StoredKeys() {
    // Flags are given as 1 or 0 and ticks as a decimal text. The two volumes end in .5, which a
    // float holds exactly, so they can pass through the game and still compare equal.
    std::vector<StoredKey> keys{
        {"kel.resource.SoftCurrency", Kind::Int, 120, 0, Most, true},
        {"kel.resource.Key", Kind::Int, 1, 0, Most, true},
        {"kel.resource.HardCurrency", Kind::Int, 3, 0, Most, true},
        {"kel.resource.GameCurrency", Kind::Int, 0, 0, Most, true},
        {"kel.characterLevel", Kind::Int, 1, 0, Most},
        {"kel.characterAttckStat", Kind::Int, 2, 0, Most},
        {"kel.characterDefenceStat", Kind::Int, 1, 0, Most},
        {"kel.characterHealthStat", Kind::Int, 0, 0, Most},
        {"kel.health_BoostLevel", Kind::Int, 0, -1, Most},
        {"kel.attackBoost_BoostLevel", Kind::Int, -1, -1, Most},
        {"kel.enemyHealth_DecreaseLevel", Kind::Int, 1, -1, Most},
        {"kel.gold_BoostLevel", Kind::Int, -1, -1, Most},
        {"kel.freeReroll_BoostLevel", Kind::Int, -1, -1, Most},
        {"kel.simpleHealthLevel", Kind::Int, 0, -1, Most},
        {"kel.simpleDamageLevel", Kind::Int, -1, -1, Most},
        {"kel.zone", Kind::Int, 0, 0, Most},
        {"kel.dungeon", Kind::Int, 0, 0, Most},
        {"kel.levelAttempt", Kind::Int, 4, 1, Most, true},
        {"kel.startingGameState", Kind::Int, 1, 1, 3},
        {"kel.language.current", Kind::Int, 0, 0, 12},
        {"kel.tutorial_first_level", Kind::Bool, 1},
        {"kel.tutorial_first_upgrade", Kind::Bool, 1},
        {"kel.music", Kind::Bool, 1},
        {"kel.sfx", Kind::Bool, 1},
        {"kel.haptic", Kind::Bool, 0},
        {"kel.Volume", Kind::Float, -6.5, -80, 20},
        {"kel.sfxVolume", Kind::Float, -12.5, -80, 20},
        {"kel.currentSkin", Kind::Text, "Green"},
        {"kel.debugCohort", Kind::Text, "A"},
    };
    for (const char* skin : {"Green", "Ember", "Frost", "Royal"}) {
        // The std::string on one side makes this compare the letters; two plain char pointers
        // would compare addresses.
        keys.push_back({fmt::format("kel.unlockedSkin{}", skin), Kind::Bool, skin == std::string("Green") ? 1 : 0});
        keys.push_back({fmt::format("kel.skinUnlockTokens{}", skin), Kind::Int, 1, 0, Most});
    }
    for (const char* rarity : {"Common", "Chest", "Epic"}) {
        keys.push_back({fmt::format("kel.skinPriceMultiplier{}", rarity), Kind::Int, 2, 1, Most});
        keys.push_back({fmt::format("kel.skinRVDelay{}", rarity), Kind::Ticks, "638000000000000000"});
    }
    return keys;
}

// Serves both as the text of a good file and as the expected values of the kept keys, so the two
// cannot drift apart.
json GoodSave() {
    json save = json::object();
    for (const StoredKey& key : StoredKeys()) {
        save[key.name] = key.good;
    }
    return save;
}

/// Bad values put under every key, by the kind of the key.
using Spoil = std::function<json(Kind)>;

// The function sees the kind alone, so all keys of one kind get the same bad value.
json Spoiled(const Spoil& spoil) {
    json save = json::object();
    for (const StoredKey& key : StoredKeys()) {
        save[key.name] = spoil(key.kind);
    }
    return save;
}

std::string RandomBytes(size_t count) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated. It also makes
    // a shorter result the beginning of a longer one: the 100 bytes of the backup are the first
    // 100 of the 4096 in the main file.
    std::mt19937 random(11);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        // Keeps the low eight bits of each random number, so zero bytes and line ends can occur
        // too.
        byte = static_cast<char>(random());
    }
    return bytes;
}

struct BadSave {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    /// The main file, and its backup; an empty text writes no file.
    std::string file;
    std::string backup;
    /// Whether the game must find the file unreadable, keep it aside and start without it.
    bool setAside;
    /// The coins the game must start with, where the case says.
    std::optional<int> coins;
    /// Keys that must keep their good value, the case having spoiled something else.
    std::vector<std::string> kept;
};

std::string Text(const json& save) {
    return save.dump(2);
}

std::vector<BadSave> Cases() {
    const std::string good = Text(GoodSave());
    json oneBad = GoodSave();
    // Three different faults: a count below its range, a text in place of a number, and a volume
    // above its limit of 20. The file as a whole still parses, so it must not be set aside; the
    // bad coins start at 0 and the listed neighbours keep their values.
    oneBad["kel.resource.SoftCurrency"] = -50;
    oneBad["kel.characterLevel"] = "2";
    oneBad["kel.Volume"] = 400.0;
    // Half of the good text breaks off inside the object and cannot be parsed. Without a backup
    // the game then starts with 0 coins, with one it has the 120 of the good save. The list [1, 2,
    // 3] parses but holds no keys, so it counts as unreadable too. Cases that spoil all keys name
    // no coins, and just the general checks apply to them.
    return {
        {"Truncated", good.substr(0, good.size() / 2), "", true, 0, {}},
        {"TruncatedWithAGoodBackup",
         good.substr(0, good.size() / 2),
         good,
         true,
         120,
         {"kel.sfxVolume", "kel.tutorial_first_level", "kel.debugCohort"}},
        {"RandomBytes", RandomBytes(4096), RandomBytes(100), true, 0, {}},
        {"Empty", "\n", "", true, 0, {}},
        {"AListInsteadOfTheKeys", "[1, 2, 3]", "", true, 0, {}},
        {"OneKeyOfEachKindBadAmongGoodOnes",
         Text(oneBad),
         "",
         false,
         0,
         {"kel.characterAttckStat", "kel.sfxVolume", "kel.tutorial_first_level", "kel.unlockedSkinGreen",
          "kel.skinRVDelayEpic"}},
        {"TextsWhereNumbersBelongAndNumbersWhereTexts",
         Text(Spoiled(
             [](Kind kind) -> json { return kind == Kind::Text || kind == Kind::Ticks ? json(7.5) : json("12"); })),
         "",
         false,
         std::nullopt,
         {}},
        {"ListsObjectsAndNulls",
         Text(Spoiled([](Kind kind) -> json {
             // The branches yield different types, so the lambda has to name json as its return
             // type.
             switch (kind) {
             case Kind::Int:
                 // The number is there, but wrapped in a list.
                 return json::array({5});
             case Kind::Bool:
                 return nullptr;
             case Kind::Float:
                 return json::object({{"float", 0.5}});
             default:
                 return json::object({{"type", "x"}});
             }
         })),
         "",
         false,
         std::nullopt,
         {}},
        {"Negative",
         Text(Spoiled([](Kind kind) -> json {
             switch (kind) {
             case Kind::Float:
                 // Lies within the -80 to 20 of the volumes, so in this case the float keys hold
                 // usable values.
                 return -3.5;
             case Kind::Text:
                 return "-1";
             case Kind::Ticks:
                 return "-9223372036854775808";
             default:
                 // The smallest 32-bit number. It is written as a difference because 2147483648
                 // does not fit an int, even with a minus sign before it.
                 return -2147483647 - 1;
             }
         })),
         "",
         false,
         std::nullopt,
         {}},
        {"Huge",
         Text(Spoiled([](Kind kind) -> json {
             switch (kind) {
             case Kind::Float:
                 // JSON has no number for infinity, so it can only appear as a text.
                 return json::object({{"float", "inf"}});
             case Kind::Text:
                 return std::string(100'000, 'z');
             case Kind::Ticks:
                 // Digits only, but far beyond the 64-bit maximum of about 9.2e18.
                 return "99999999999999999999999";
             default:
                 // The largest 32-bit number, to which not even one coin can be added without
                 // overflow. It is also above Most, so a key written again by the level must come
                 // out lower.
                 return 2147483647;
             }
         })),
         "",
         false,
         std::nullopt,
         {}},
        {"BeyondThirtyTwoBits",
         Text(Spoiled([](Kind kind) -> json {
             // 1LL << 40 is 1099511627776, whose low 32 bits are all zero, so cutting it to 32
             // bits would give 0. 1e300 fits a double but not a float, whose largest value is
             // about 3.4e38.
             return kind == Kind::Float                       ? json(1e300)
                    : kind == Kind::Int || kind == Kind::Bool ? json(1LL << 40)
                                                              : json("1e40");
         })),
         "",
         false,
         std::nullopt,
         {}},
    };
}

class BadSavesTest : public testing::TestWithParam<BadSave> {
protected:
    void Write(std::string_view name, const std::string& text) const {
        // An empty text means no file, so the case called Empty uses a single line break to get a
        // file without content.
        if (!text.empty()) {
            // Binary mode keeps the bytes as they are; text mode could change line ends on some
            // platforms and upset the comparison with the file set aside.
            std::ofstream(data.path() / name, std::ios::binary) << text;
        }
    }
    std::string Read(std::string_view name) const {
        std::ifstream stream(data.path() / name, std::ios::binary);
        // A file that does not exist reads as an empty text. A damaged file that was not set aside
        // therefore fails the comparison, as the cases that expect it all have a main file with
        // content.
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // Each case runs in its own fixture object, so no case sees the files of another.
    TemporaryFolder data;
};

TEST_P(BadSavesTest, TheGameStartsAndALevelIsPlayed) {
    const BadSave& bad = GetParam();
    Write(Engine::SettingsStore::FileName, bad.file);
    Write(Engine::SettingsStore::BackupName, bad.backup);

    Playtest::PlaytestOptions options;
    options.launch.dataFolder = data.path();
    options.levels = 1;
    Playtest::Summary summary;
    {
        // The inner block ends the playthrough before the files are read, so that anything it
        // writes while closing is on disk. Its failures must be fetched while it is still alive.
        Playtest::Playthrough playthrough(std::move(options));
        summary = playthrough.Run();
        EXPECT_THAT(playthrough.failures(), testing::IsEmpty());
    }
    EXPECT_EQ(summary.errors, 0);
    EXPECT_EQ(summary.stalls, 0);
    // One level was asked for, and it may end either way; what counts is that it was played to an
    // end.
    EXPECT_EQ(summary.won + summary.lost, 1);
    // Both records are optional and are dereferenced below, so the test has to stop here if one is
    // absent.
    ASSERT_TRUE(summary.startedWith && summary.endedWith);
    for (const Playtest::Progress& progress : {*summary.startedWith, *summary.endedWith}) {
        EXPECT_GE(progress.coins, 0);
        EXPECT_GE(progress.characterLevel, 0);
        EXPECT_GE(progress.statLevels, 0);
        EXPECT_GE(progress.simpleUpgrades, 0);
    }

    if (bad.coins) {
        EXPECT_EQ(summary.startedWith->coins, *bad.coins);
    }
    if (bad.setAside) {
        EXPECT_EQ(Read("settings.json.damaged-1"), bad.file) << "kept aside as it was";
    } else {
        // A file that can be parsed must stay in use, however bad its single values are.
        EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json.damaged-1"));
    }
    const json saved = json::parse(Read(Engine::SettingsStore::FileName));
    const json good = GoodSave();
    for (const std::string& key : bad.kept) {
        // The fallback is a null, which equals none of the good values, so a key that has vanished
        // is reported as well.
        EXPECT_EQ(saved.value(key, json()), good[key]) << key;
    }
    // What playing writes again is something the game could have written itself, whatever it found there.
    for (const StoredKey& key : StoredKeys()) {
        if (!saved.contains(key.name) || !key.rewrittenByALevel) {
            continue;
        }
        const json& value = saved[key.name];
        if (!value.is_number()) {
            continue;
        }
        // Negative coins show the use of this: they were loaded as -2147483648, and the level must
        // have written back at least 0.
        EXPECT_GE(value.get<double>(), key.lowest) << key.name;
        EXPECT_LE(value.get<double>(), key.highest) << key.name;
    }
}

// The names of the cases replace the default running numbers, so a failing run ends in /Truncated,
// for example.
INSTANTIATE_TEST_SUITE_P(Files, BadSavesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BadSave>& info) { return std::string(info.param.name); });

} // namespace BadSaves
