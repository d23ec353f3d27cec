/*
 * Drives the console with simulated keys and typed text, then compares its typed line and kept
 * lines with what its commands and the game's Input saw. The fixture registers three methods of a
 * small object as commands before it installs the console, so the object's fields tell whether a
 * line ran. The console starts closed, so a test that types has to press the console key first.
 * Log lines reach it either way.
 */
#include "Engine/Console/DebugConsole.h"
#include "Engine/Console/CommandRegistry.h"
#include "Engine/Input/Input.h"
#include "Tests/Engine/Entities/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;

namespace {

// Its address is handed to the command registry as the owner of the commands, and its fields are
// the evidence that a command ran with the right argument.
class Purse final : public Tracked {
public:
    void AddCoins(int amount) { coins += amount; }
    void AddGems(int amount) { gems += amount; }
    void ChangeSkin(std::string name) { skin = std::move(name); }

    int coins = 0;
    int gems = 0;
    std::string skin;
};

class ConsoleTyping : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        purse = std::make_unique<Purse>();
        // The name given here comes back in the usage message, as in "AddCoins <amount: integer>".
        Commands().Add(purse.get(), "AddCoins", &Purse::AddCoins, {{"amount"}});
        Commands().Add(purse.get(), "AddGems", &Purse::AddGems, {{"amount"}});
        // The choices come from a function that completion consults. "Owl Green" holds a blank, so
        // finishing it must also add quotes or the run line would split into two arguments.
        Commands().Add(purse.get(), "ChangeSkin", &Purse::ChangeSkin,
                       {{"skinName", [] {
                             return std::vector<std::string>{"Frog", "Fox", "Owl Green"};
                         }}});
        console = &DebugConsole::Install();
    }

    void Enter(const std::string& line) {
        TypeText(line);
        PressKey(Key::Enter);
    }
    // Searches for a part of a line among the lines still kept, so text printed by an earlier step
    // matches too.
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(console->lines(), [text](const DebugConsole::Line& line) {
            return line.text.find(text) != std::string::npos;
        });
    }

    std::unique_ptr<Purse> purse;
    DebugConsole* console = nullptr;
};

TEST_F(ConsoleTyping, TheBackquoteKeyOpensItAndATypedLineRuns) {
    // SetUp has already installed it. If this call made it listen a second time, one key press
    // would open and close it again.
    DebugConsole::Install();
    EXPECT_FALSE(console->isOpen()) << "it starts closed";
    PressConsoleKey();
    ASSERT_TRUE(console->isOpen()) << "installed twice, it still hears each key once";

    Enter("AddCoins 5");
    EXPECT_EQ(purse->coins, 5);
    EXPECT_EQ(console->typedLine(), "") << "neither the backquote nor the run line is left on the line";
    EXPECT_TRUE(Shows("> AddCoins 5"));

    Enter("AddCoins -2");
    EXPECT_EQ(purse->coins, 3);

    PressConsoleKey();
    EXPECT_FALSE(console->isOpen());
}

TEST_F(ConsoleTyping, AWrongLinePrintsWhatWasExpectedAndChangesNothing) {
    struct Case {
        std::string line;
        std::string expected;
    };
    // Command names are matched by exact case when run, unlike in completion. A known command with
    // bad arguments answers with its own usage, an unknown word with an error or the list of
    // names.
    const std::vector<Case> cases{
        {"Jump", "Expected one of: AddCoins, AddGems, ChangeSkin"},
        {"addcoins 5", "Unknown command \"addcoins\""},
        {"AddCoins many", "Expected: AddCoins <amount: integer>"},
        {"AddCoins", "Wrong number of arguments. Expected: AddCoins <amount: integer>"},
        {"AddCoins 1 2", "Wrong number of arguments"},
    };
    PressConsoleKey();
    for (const Case& wrong : cases) {
        SCOPED_TRACE(wrong.line);
        Enter(wrong.line);
        EXPECT_TRUE(Shows(wrong.expected));
        // The purse is shared by the cases, so one line that ran by mistake would also show in
        // those after it.
        EXPECT_EQ(purse->coins, 0);
    }
    EXPECT_TRUE(console->isOpen());
}

TEST_F(ConsoleTyping, TabFinishesCommandNamesAndArgumentChoices) {
    struct Case {
        std::string typed;
        std::string finished;
        /// Shown when several fit.
        std::string choices;
    };
    // One fit is written out with a blank after it. Several fits extend the line to their common
    // beginning and are listed: "f" becomes "F", as Frog and Fox share no more. No fit leaves the
    // line alone.
    const std::vector<Case> cases{
        {"AddC", "AddCoins ", ""},
        {"add", "Add", "AddCoins   AddGems"},
        {"Ch", "ChangeSkin ", ""},
        {"ChangeSkin f", "ChangeSkin F", "Frog   Fox"},
        {"ChangeSkin o", "ChangeSkin \"Owl Green\" ", ""},
        {"Nothing", "Nothing", ""},
    };
    PressConsoleKey();
    for (const Case& completion : cases) {
        SCOPED_TRACE(completion.typed);
        TypeText(completion.typed);
        PressKey(Key::Tab);
        EXPECT_EQ(console->typedLine(), completion.finished);
        if (!completion.choices.empty()) {
            EXPECT_EQ(console->lines().back().text, completion.choices);
        }
        // Typed text is appended, so the line must be empty before the next case. The longest
        // finished line has 23 characters; the limit of 40 ends the loop if the line grows instead
        // of shrinking.
        while (!console->typedLine().empty() && console->typedLine().size() < 40) {
            PressKey(Key::Backspace);
        }
        ASSERT_EQ(console->typedLine(), "");
    }

    TypeText("ChangeSkin o");
    PressKey(Key::Tab);
    PressKey(Key::Enter);
    EXPECT_EQ(purse->skin, "Owl Green") << "a completed choice with a blank runs as one argument";
}

TEST_F(ConsoleTyping, UpAndDownBrowseTheLinesRunBefore) {
    PressConsoleKey();
    Enter("AddCoins 1");
    Enter("AddGems 2");
    Enter("AddGems 2");
    TypeText("Add");

    // "AddGems 2" ran twice in a row but takes one step in the history. Up stays on the oldest
    // line, and Down past the newest brings back the unfinished "Add".
    const std::vector<std::pair<Key, std::string>> steps{
        {Key::Up, "AddGems 2"},   {Key::Up, "AddCoins 1"}, {Key::Up, "AddCoins 1"},
        {Key::Down, "AddGems 2"}, {Key::Down, "Add"},      {Key::Up, "AddGems 2"},
    };
    for (const auto& [key, shown] : steps) {
        PressKey(key);
        EXPECT_EQ(console->typedLine(), shown);
    }
    // The steps ended on "AddGems 2", so one more Up reaches "AddCoins 1". Running it makes 1 + 1
    // = 2 coins, and the gems stay at 2 + 2 = 4.
    PressKey(Key::Up);
    PressKey(Key::Enter);
    EXPECT_EQ(purse->coins, 2) << "a line from the history runs again";
    EXPECT_EQ(purse->gems, 4);
}

TEST_F(ConsoleTyping, WhileOpenThePointerAndKeysAreKeptFromTheGame) {
    PressConsoleKey();
    // The very press that opened the console is withheld as well.
    EXPECT_FALSE(Input::wasKeyPressed(Key::Console));
    host->PointerDown({100, 100});
    host->Send({.kind = HostEvent::Kind::Text, .text = "x"});
    host->PressKey(Key::Enter);
    RunFrames();
    EXPECT_FALSE(Input::wasPointerPressed());
    EXPECT_FALSE(Input::isPointerHeld());
    EXPECT_TRUE(Input::events().empty());
    // This press began while the console was open, so its release must not reach the game on its
    // own.
    host->PointerUp({100, 100});
    RunFrames();
    EXPECT_FALSE(Input::wasPointerReleased());

    host->PressKey(Key::Back);
    RunFrames();
    EXPECT_FALSE(console->isOpen()) << "the back key closes it";
    EXPECT_FALSE(Input::wasKeyPressed(Key::Back)) << "and the game does not hear that press";

    host->PointerDown({100, 100});
    host->PressKey(Key::Back);
    RunFrames();
    EXPECT_TRUE(Input::wasPointerPressed()) << "once closed, the game hears everything again";
    EXPECT_TRUE(Input::wasKeyPressed(Key::Back));
}

TEST_F(ConsoleTyping, ItShowsTheLogOfEveryLevelAlsoWhileClosed) {
    Log::Info("An ordinary line");
    Log::Warning("Something odd");
    Log::Error("Something broke");
    TakeErrors();
    // No key was pressed in this test, so the console has collected these lines while closed.
    EXPECT_THAT(console->lines(), Contains(Field(&DebugConsole::Line::text, "Something odd")));
    const DebugConsole::Line& last = console->lines().back();
    EXPECT_EQ(last.text, "Something broke");
    EXPECT_EQ(last.level, LogLevel::Error);
    EXPECT_TRUE(Shows("An ordinary line"));
}

TEST_F(ConsoleTyping, ItKeepsTheNewestLinesAndOnceFullHoldsTheSameMemoryHoweverManyMore) {
    constexpr size_t Most = DebugConsole::MostLines;
    // Short lines are held inside their strings, and the test's own record of the log is made room for first, so
    // that the heap shows only what the console keeps around them.
    logged.reserve(6 * Most);
    // The text of a line is its own number, so the first and last line tell which ones were kept.
    const auto logLines = [](size_t first, size_t count) {
        for (size_t i = first; i < first + count; ++i) {
            Log::Info("{}", i);
        }
    };
    // Numbers 0 to Most + 99 are logged. The oldest 100 fall out, which leaves 100 at the front.
    logLines(0, Most + 100);
    ASSERT_EQ(console->lines().size(), Most);
    EXPECT_EQ(console->lines().front().text, "100");
    EXPECT_EQ(console->lines().back().text, std::to_string(Most + 99));

    // Measured once old lines are already being dropped, so the growth up to the limit is not
    // counted.
    const int64_t full = EntitiesTest::HeapBytesInUse();
    // The last number is now 5 * Most + 99, and with Most lines kept the first is 4 * Most + 100.
    logLines(Most + 100, 4 * Most);
    EXPECT_EQ(EntitiesTest::HeapBytesInUse(), full);
    EXPECT_EQ(console->lines().front().text, std::to_string(4 * Most + 100));
}

} // namespace
