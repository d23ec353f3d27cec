#include "Tools/Playtest/BalanceTable.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <unistd.h>

namespace {

using nlohmann::json;
using testing::HasSubstr;

/// Level reports of two seeds written by hand, and a content folder with two bubble sets and two enemies, so that
/// every figure of the table can be worked out from the lines alone.
class BalanceTableTest : public testing::Test {
protected:
    void SetUp() override {
        _root = std::filesystem::temp_directory_path() / ("balance-table-" + std::to_string(getpid()));
        std::filesystem::remove_all(_root);
        Write("content/Templates/BubbleSets/Set1.json", R"({"name": "Bubble Set 1"})");
        Write("content/Templates/BubbleSets/Set2.json", R"({"name": "Bubble Set 2"})");
        Write("content/Templates/Enemies/Slime.json", R"({"name": "Slime"})");
        Write("content/Templates/Enemies/Boar.json", R"({"name": "Boar"})");
        Write("content/Config/Dungeons/Pond1Stage1.json", R"({"type": "DungeonStageConfig", "waves": [
            {"content": [{"enemy": "Templates/Enemies/Slime.json"}, {"enemy": "Templates/Enemies/Boar.json"}]}]})");
        Write("content/Config/Dungeons/Pond1.json", R"({"type": "DungeonConfig"})");
        std::filesystem::create_directories(_root / "runs");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((_root / file).parent_path());
        std::ofstream(_root / file) << text;
    }

    /// One level line; a careless or careful run is a file of them.
    static json Level(int number, bool won, int throws, int paid, double seconds = 30) {
        return {{"level", number},
                {"file", "Level" + std::to_string(number)},
                {"style", "careful"},
                {"result", won ? "won" : "lost"},
                {"seconds", seconds},
                {"throws", throws},
                {"collectedPearls", paid},
                {"collectedCoins", 0},
                {"throwsPaid", {{{"stage", 0}, {"wave", 0}, {"paid", paid}}, {{"stage", 0}, {"wave", 1}, {"paid", 0}}}},
                {"cheapestUpgrade", 50},
                {"banked", 60},
                {"picks", json::array()},
                {"turns", {1.5, 2.5, 3.5}},
                {"bubbleSets", {"Bubble Set 1"}},
                {"enemies", {"Slime"}}};
    }

    void WriteRun(const std::string& name, const std::vector<json>& levels, bool summary = true) {
        std::string lines;
        for (const json& level : levels) {
            lines += level.dump() + "\n";
        }
        Write("runs/" + name + ".jsonl", lines);
        Write("runs/" + name + ".json", summary ? R"({"errors": 0, "stalls": 0})" : "");
    }

    /// The measured column of the goal's row.
    static std::string Measured(const std::string& table, const std::string& goal) {
        const std::regex row("(^|\n)" + goal + " *\\| ([^|\n]*?) *(\\||\n)");
        std::smatch match;
        return std::regex_search(table, match, row) ? match[2].str() : "no row";
    }

    std::filesystem::path _root;
};

TEST_F(BalanceTableTest, WorksOutEachGoalFromTheLevelsPlayed) {
    std::vector<json> first{Level(1, true, 2, 0), Level(2, false, 2, 40)};
    for (int number = 2; number <= 15; ++number) {
        first.push_back(Level(number, true, 2, 40));
    }
    first.back()["bubbleSets"] = {"Bubble Set 2"};
    first.back()["enemies"] = {"Boar"};
    first.back()["seconds"] = 400;
    WriteRun("careful-1", first);
    // The second seed loses level 1 and never gets to level 15 in its four runs.
    WriteRun("careful-2", {Level(1, false, 2, 0), Level(1, true, 2, 0), Level(2, true, 2, 30), Level(3, false, 2, 30)});
    WriteRun("careless-1", {Level(1, true, 2, 0), Level(2, true, 4, 40), Level(3, false, 4, 20)});
    WriteRun("careless-2", {Level(1, true, 2, 0), Level(2, true, 2, 30), Level(5, true, 2, 30)}, false);

    Playtest::BalanceTable table(_root / "runs", _root / "content");
    const std::string printed = table.Print();

    EXPECT_EQ(Measured(printed, "careful wins level 1 at its first play"), "1/2");
    // Level 15 falls at the sixteenth run of seed 1; seed 2 counts as one past its four.
    EXPECT_EQ(Measured(printed, "careful runs to win level 15: median"), "10.5");
    EXPECT_EQ(Measured(printed, "careful runs to win level 15: max"), "16");
    EXPECT_EQ(Measured(printed, "careful runs lost before winning level 15"), "3 in all, median 1.5");
    EXPECT_EQ(Measured(printed, "careless furthest level won"), "5");
    // The levels past the first that both styles played, each at its first play: levels 2 and 3 of seed 1 and level 2
    // of seed 2, careful 40 + 40 + 30 in 6 throws, careless 40 + 20 + 30 in 10.
    EXPECT_EQ(Measured(printed, "paid per throw, careful / careless, every throw"), "2.04 (18.33 / 9.00)");
    // Their stages' first throws: each stage pays all at its first throw here.
    EXPECT_EQ(Measured(printed, "paid per throw, careful / careless, stage's first"), "1.22 (36.67 / 30.00 in 3)");
    EXPECT_EQ(Measured(printed, "slowest level seconds"), "400.0");
    EXPECT_EQ(Measured(printed, "median fight turn seconds"), "2.50 of 78 turns");
    EXPECT_EQ(Measured(printed, "levels 1-15 won at least once"), "15/15");
    EXPECT_EQ(Measured(printed, "bubble sets met"), "2/2");
    EXPECT_EQ(Measured(printed, "enemy templates met"), "2/2");
    EXPECT_EQ(Measured(printed, "errors, stalls, runs without a summary"), "0, 0, 1");
    EXPECT_THAT(printed, HasSubstr("careless furthest level won                          | 5"));
    EXPECT_FALSE(table.goalsMet) << "careless play won the first boss, and a level took over six minutes";
}

TEST_F(BalanceTableTest, AFolderWithoutReportsIsAnError) {
    Playtest::BalanceTable table(_root / "runs", _root / "content");
    EXPECT_THROW(table.Print(), std::exception);
}

} // namespace
