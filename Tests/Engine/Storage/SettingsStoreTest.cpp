/*
 * Checks that a settings store gives back what was put in, and that damaged files, failed writes
 * and killed processes do not lose the last good state. The tests write through a store or
 * straight to disk, open a new store on the same folder, and compare values, files and log lines.
 * Opening reads the main file and falls back to the backup; changes stay in memory until Flush or
 * the destructor saves them, so a store's scope decides when they reach the disk.
 */
#include "Engine/Storage/SettingsStore.h"
#include "Engine/Storage/DataFiles.h"
#include "Tests/Support/EngineTest.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class Settings : public EngineTest {
protected:
    std::filesystem::path folder() const { return data.path() / "store"; }
    std::filesystem::path file(std::string_view name) const { return folder() / name; }
    bool Exists(std::string_view name) const { return std::filesystem::exists(file(name)); }
    // The data helper takes paths relative to its own root, so "store" here has to match the
    // folder that the stores are opened on.
    std::string Contents(std::string_view name) const { return data.Read(std::filesystem::path("store") / name); }
    void Write(std::string_view name, std::string_view text) const {
        data.Write(std::filesystem::path("store") / name, text);
    }
};

TEST_F(Settings, KeepsIntegersFloatsAndTextsInOneReadableFile) {
    {
        SettingsStore store(folder());
        store.SetInt("kel.coins", 5);
        store.SetFloat("kel.volume", 0.1f);
        store.SetString("kel.name", "Frog \"the\" Ninja");
        store.SetInt("kel.gone", 1);
        store.DeleteKey("kel.gone");
        EXPECT_FALSE(Exists(SettingsStore::FileName)) << "nothing is written before a flush";
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_THAT(Contents(SettingsStore::FileName), HasSubstr("\"kel.coins\": 5"));
    EXPECT_EQ(Contents(SettingsStore::BackupName), Contents(SettingsStore::FileName));

    SettingsStore store(folder());
    EXPECT_EQ(store.GetInt("kel.coins"), 5);
    // Exact equality is meant: a float must come back from its text form unchanged.
    EXPECT_EQ(store.GetFloat("kel.volume"), 0.1f);
    EXPECT_EQ(store.GetString("kel.name"), "Frog \"the\" Ninja");
    EXPECT_FALSE(store.HasKey("kel.gone"));
}

TEST_F(Settings, AMissingKeyOrAValueOfTheWrongTypeReadsAsTheDefault) {
    SettingsStore store(folder());
    store.SetInt("kel.int", 3);
    store.SetFloat("kel.float", 1.5f);
    store.SetString("kel.text", "7");
    // No conversion takes place: the text "7" does not read as 7, nor the integer 3 as a float.
    EXPECT_EQ(store.GetInt("kel.text", -1), -1);
    EXPECT_EQ(store.GetInt("kel.float", -1), -1);
    EXPECT_EQ(store.GetFloat("kel.int", -1), -1);
    EXPECT_EQ(store.GetString("kel.int", "none"), "none");
    EXPECT_EQ(store.GetInt("kel.missing", 9), 9);
    store.SetString("kel.int", "now a text");
    EXPECT_EQ(store.GetInt("kel.int", -1), -1);

    // 9999999999 is above 2147483647, the largest 32-bit integer, and 1e300 is above the float
    // limit of about 3.4e38. Infinity is given as text because JSON has no number for it.
    Write(SettingsStore::FileName,
          R"({"kel.big": 9999999999, "kel.flag": true, "kel.ok": 2, "kel.inf": {"float": "inf"}, "kel.vast": 1e300})");
    SettingsStore loaded(folder());
    EXPECT_FALSE(loaded.HasKey("kel.big"));
    EXPECT_FALSE(loaded.HasKey("kel.flag"));
    EXPECT_FALSE(loaded.HasKey("kel.vast")) << "too large for a float, it costs its own key and not the file";
    EXPECT_FALSE(std::filesystem::exists(file("settings.json.damaged-1")));
    EXPECT_EQ(loaded.GetInt("kel.ok"), 2);
    EXPECT_EQ(loaded.GetFloat("kel.inf"), std::numeric_limits<float>::infinity());
    EXPECT_THAT(logged, Contains(HasSubstr("\"kel.flag\" is not a 32-bit integer")));
}

TEST_F(Settings, AValueThatCannotBeReadIsIgnoredWithAMessageInWords) {
    // Three ways to be unreadable: text that is no number, a bare number where text is expected,
    // and a number beyond the float range.
    Write(SettingsStore::FileName, R"({"kel.ok": 2, "kel.word": {"float": "lots"}, "kel.number": {"float": 3},
        "kel.huge": {"float": "1e99"}})");
    SettingsStore loaded(folder());
    EXPECT_EQ(loaded.GetInt("kel.ok"), 2);
    for (const std::string key : {"kel.word", "kel.number", "kel.huge"}) {
        EXPECT_FALSE(loaded.HasKey(key));
        EXPECT_THAT(logged, Contains(HasSubstr("\"" + key + "\" holds"))) << "the message names the key";
    }
    // Some standard libraries put just the word stof into the exception of std::stof, which would
    // tell a reader nothing about the value.
    EXPECT_THAT(logged, Not(Contains(HasSubstr("stof"))));

    Write(SettingsStore::FileName, "{\"kel.ok\": 2");
    logged.clear();
    // The braces matter: with round brackets the statement would declare a function named folder
    // and open no store.
    SettingsStore{folder()};
    EXPECT_THAT(logged,
                Contains(AllOf(HasSubstr("cannot be read: parse error at line 1"), Not(HasSubstr("json.exception")))));
}

TEST_F(Settings, ADamagedFileIsSetAsideAndTheLastGoodCopyIsLoaded) {
    {
        SettingsStore store(folder());
        store.SetInt("kel.level", 4);
        store.Flush();
    }
    Write(SettingsStore::FileName, "{\"kel.level\": 5");
    {
        SettingsStore store(folder());
        EXPECT_EQ(store.GetInt("kel.level"), 4);
        EXPECT_THAT(logged, Contains(HasSubstr("The last good copy of the settings was loaded")));
        EXPECT_EQ(Contents("settings.json.damaged-1"), "{\"kel.level\": 5") << "set aside whole";
        store.SetInt("kel.level", 6);
    }
    EXPECT_EQ(SettingsStore(folder()).GetInt("kel.level"), 6);
    EXPECT_EQ(Contents("settings.json.damaged-1"), "{\"kel.level\": 5") << "never overwritten";

    // This parses as JSON, but it is a list instead of an object, which counts as damage.
    Write(SettingsStore::BackupName, "[1, 2]");
    { SettingsStore(folder()).SetInt("kel.level", 7); }
    EXPECT_EQ(Contents("settings.backup.json.damaged-1"), "[1, 2]") << "a damaged backup is set aside too";
    EXPECT_EQ(SettingsStore(folder()).GetInt("kel.level"), 7);
}

TEST_F(Settings, WhenBothCopiesAreDamagedItStartsEmptyAndKeepsThem) {
    Write(SettingsStore::FileName, "garbage");
    // An empty file is treated as damaged, not as an empty set of settings.
    Write(SettingsStore::BackupName, "");
    SettingsStore store(folder());
    EXPECT_FALSE(store.HasKey("kel.level"));
    EXPECT_EQ(Contents("settings.json.damaged-1"), "garbage");
    EXPECT_TRUE(Exists("settings.backup.json.damaged-1"));
    store.SetInt("kel.level", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(folder()).GetInt("kel.level"), 1);
}

TEST_F(Settings, ACopyHalfWrittenByAKilledFlushIsIgnoredAndRemoved) {
    {
        SettingsStore store(folder());
        store.SetInt("kel.level", 3);
        ASSERT_TRUE(store.Flush());
    }
    // Leftovers of an interrupted flush, beside two good copies. The 9 must not win over the saved
    // 3, and opening the store removes both leftovers.
    Write("settings.json.tmp", "{\"kel.level\": 9");
    Write("settings.backup.json.tmp", "");
    const SettingsStore store(folder());
    EXPECT_EQ(store.GetInt("kel.level"), 3);
    EXPECT_FALSE(Exists("settings.json.tmp"));
    EXPECT_FALSE(Exists("settings.backup.json.tmp"));
    EXPECT_FALSE(Exists("settings.json.damaged-1")) << "the good file stays where it is";
}

TEST_F(Settings, AFailedWriteIsLoggedKeepsTheValuesAndIsTriedAgain) {
    SettingsStore store(folder());
    store.SetInt("kel.coins", 10);
    // A folder with the temporary file's name makes the write fail, even for a root user, whom a
    // missing permission would not stop.
    std::filesystem::create_directories(file("settings.json.tmp"));
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The settings could not be saved, and stay in memory")));
    EXPECT_EQ(store.GetInt("kel.coins"), 10);

    std::filesystem::remove(file("settings.json.tmp"));
    // No value has been set since, so the 10 read below shows that the failed flush left the
    // change marked as unsaved.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(folder()).GetInt("kel.coins"), 10);
    EXPECT_FALSE(Exists("settings.json.tmp"));

    data.Write("blocked", "a file where the folder should be");
    {
        SettingsStore blocked(data.path() / "blocked");
        blocked.SetInt("kel.coins", 1);
        EXPECT_FALSE(blocked.Flush());
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_FALSE(blocked.Flush()) << "tries again, and fails again";
    }
    EXPECT_EQ(TakeErrors().size(), 2u) << "the last try is the one on destruction";
}

TEST_F(Settings, AProcessKilledAtAnyMomentLeavesTheOldOrTheNewStateWhole) {
    std::mt19937 moments(7);
    int lastGeneration = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        // This also guards the kill below: a failed fork returns -1, and kill with -1 signals
        // every process the caller is allowed to signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(folder());
            // The loop has no exit, so the child never returns into the test framework; it runs
            // until it is killed. Generations go on from the last saved one, so they grow from
            // round to round.
            for (int generation = store.GetInt("kel.first") + 1;; ++generation) {
                store.SetInt("kel.first", generation);
                // The length follows from the generation, 0 to 996 characters, so the file size
                // keeps changing and the three keys together show whether they come from the same
                // flush.
                store.SetString("kel.middle", std::string(static_cast<size_t>(generation % 997), 'x'));
                store.SetInt("kel.last", generation);
                store.Flush();
            }
        }
        // A loaded machine may start the child late: let it flush once before the random moment comes.
        for (int wait = 0; wait < 5000 && SettingsStore(folder()).GetInt("kel.first") <= lastGeneration; ++wait) {
            usleep(1000);
        }
        usleep(std::uniform_int_distribution<useconds_t>(500, 20'000)(moments));
        // SIGKILL cannot be caught, so no destructor gets to write a last state. Waiting for the
        // child then makes sure that it is gone before the files are checked.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const size_t linesBefore = logged.size();
        const SettingsStore store(folder());
        const int generation = store.GetInt("kel.first");
        EXPECT_EQ(store.GetInt("kel.last"), generation) << "round " << round;
        EXPECT_EQ(store.GetString("kel.middle").size(), static_cast<size_t>(generation % 997)) << "round " << round;
        // A damaged main file would be reported in the log, so no new line means that it was whole
        // and the backup was not needed.
        EXPECT_EQ(logged.size(), linesBefore) << "round " << round << ": " << logged.back();
        EXPECT_GT(generation, lastGeneration) << "round " << round;
        lastGeneration = generation;
    }
    // Each of the 20 rounds has to raise the generation by at least one, starting from 0.
    EXPECT_GE(lastGeneration, 20) << "the children were killed while they were flushing";
}

TEST(DataFiles, AppendingStaysInsideTheDataFolder) {
    // The absolute path needs its own check: joining one to a folder with std::filesystem drops
    // the folder.
    EXPECT_THROW(DataFiles::AppendText("../outside.txt", "x"), Error);
    EXPECT_THROW(DataFiles::AppendText("/tmp/outside.txt", "x"), Error);
}

} // namespace
