/*
 * Registers methods of a small wallet as console commands, runs typed lines through the registry
 * and compares the wallet's state and the log with what is expected. Arguments are converted from
 * text to the parameter types of the registered method, and the names given to Add appear in the
 * messages. A command belongs to its owner object and goes away when that object is destroyed.
 */
#include "Engine/Console/CommandRegistry.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Its four setters take an integer, a text, a boolean and a float, so that the conversion of each
// type can be tested.
class Wallet final : public Tracked {
public:
    void AddCoins(int amount) { coins += amount; }
    void Rename(std::string name) { owner = std::move(name); }
    void Music(bool on) { music = on; }
    void Scale(float factor) { scale = factor; }

    // Must give the same values as the field initialisers below, since the expected states of the
    // cases are written from them.
    void Reset() {
        coins = 0;
        owner = "nobody";
        music = true;
        scale = 1;
    }

    int coins = 0;
    std::string owner = "nobody";
    bool music = true;
    float scale = 1;
};

class Console : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Commands().Add(&wallet, "AddCoins", &Wallet::AddCoins, {{"amount"}});
        // The function beside the name supplies the choices that Complete offers for this
        // argument.
        Commands().Add(&wallet, "Rename", &Wallet::Rename, {{"name", [] {
                                                                 return std::vector<std::string>{"Big Frog", "Bob"};
                                                             }}});
        Commands().Add(&wallet, "Music", &Wallet::Music, {{"on"}});
        Commands().Add(&wallet, "Scale", &Wallet::Scale, {{"factor"}});
        Commands().Add(&wallet, "Break", [] { throw Error("the command broke"); });
    }

    std::string State() const {
        return fmt::format("{} {} {} {}", wallet.coins, wallet.owner, wallet.music, wallet.scale);
    }

    Wallet wallet;
};

struct CommandCase {
    std::string line;
    bool runs;
    std::string state;
    // Empty means that nothing may be logged; otherwise exactly one entry must contain this text.
    std::string printed;
};

TEST_F(Console, RunsTypedCommandsAndExplainsBadOnesWithoutChangingAnything) {
    // A rejected line leaves the state at its reset values. An empty line also counts as not run,
    // but prints nothing.
    const std::vector<CommandCase> cases{
        {"AddCoins 5", true, "5 nobody true 1", ""},
        {"AddCoins five", false, "0 nobody true 1",
         R"("five" is not a valid amount. Expected: AddCoins <amount: integer>)"},
        {"AddCoins 2.5", false, "0 nobody true 1", "Expected: AddCoins <amount: integer>"},
        {"AddCoins", false, "0 nobody true 1", "Wrong number of arguments. Expected: AddCoins <amount: integer>"},
        {"AddCoins 1 2", false, "0 nobody true 1", "Wrong number of arguments."},
        {"Spend 3", false, "0 nobody true 1",
         R"(Unknown command "Spend". Expected one of: AddCoins, Break, Music, Rename, Scale)"},
        {R"(Rename "Big Frog")", true, "0 Big Frog true 1", ""},
        {R"(Rename "Big Frog)", false, "0 nobody true 1", "A quote is not closed. Expected: Rename <name: text>"},
        {"Music false", true, "0 nobody false 1", ""},
        {"Music off", false, "0 nobody true 1", "Expected: Music <on: true or false>"},
        {"  Scale   1.5 ", true, "0 nobody true 1.5", ""},
        {"Scale inf", false, "0 nobody true 1", R"("inf" is not a valid factor)"},
        {"", false, "0 nobody true 1", ""},
    };
    for (const CommandCase& command : cases) {
        // Without the reset, the 5 coins of the first case would carry over into the states
        // expected after it.
        wallet.Reset();
        logged.clear();
        EXPECT_EQ(Commands().Execute(command.line), command.runs) << command.line;
        EXPECT_EQ(State(), command.state) << command.line;
        if (command.printed.empty()) {
            EXPECT_THAT(logged, testing::IsEmpty()) << command.line;
        } else {
            EXPECT_THAT(logged, ElementsAre(HasSubstr(command.printed))) << command.line;
        }
    }
}

TEST_F(Console, AFailingCommandIsLoggedAsAnError) {
    // Execute catches the command's exception, logs its message and returns false, so the caller
    // sees no throw.
    EXPECT_FALSE(Commands().Execute("Break"));
    EXPECT_THAT(TakeErrors(), ElementsAre("the command broke"));
}

TEST_F(Console, ACommandGoesWithItsOwnerAndTheLatestOwnerAnswers) {
    auto other = std::make_unique<Wallet>();
    // A second owner under the same name hides the first without replacing it: the 3 coins go to
    // the new wallet, and once that is destroyed the next 4 reach the old one.
    Commands().Add(other.get(), "AddCoins", &Wallet::AddCoins, {{"amount"}});
    EXPECT_TRUE(Commands().Execute("AddCoins 3"));
    EXPECT_EQ(other->coins, 3);
    other.reset();
    EXPECT_TRUE(Commands().Execute("AddCoins 4"));
    EXPECT_EQ(wallet.coins, 4);

    auto lone = std::make_unique<Wallet>();
    Commands().Add(lone.get(), "Lonely", &Wallet::AddCoins, {{"amount"}});
    // No other owner has this command, so its name disappears from the registry as well.
    lone.reset();
    EXPECT_FALSE(Commands().Execute("Lonely 1"));
    EXPECT_THAT(Commands().names(), testing::Not(testing::Contains("Lonely")));
    // The method takes an argument but no name is given for it, and Add refuses such a mismatch.
    EXPECT_THROW(Commands().Add(&wallet, "Unnamed", &Wallet::AddCoins), Error);
}

TEST_F(Console, CompletesNamesAndChoices) {
    EXPECT_THAT(Commands().Complete("ad"), ElementsAre("AddCoins"));
    // Results are whole lines ready to execute, so a choice with a space in it comes back quoted.
    EXPECT_THAT(Commands().Complete("Rename "), ElementsAre(R"(Rename "Big Frog")", "Rename Bob"));
    EXPECT_THAT(Commands().Complete("Rename b"), ElementsAre(R"(Rename "Big Frog")", "Rename Bob"));
    // Choices match by prefix regardless of case: "b" fits both names, "bo" just Bob.
    EXPECT_THAT(Commands().Complete("Rename bo"), ElementsAre("Rename Bob"));
    EXPECT_THAT(Commands().Complete("AddCoins "), testing::IsEmpty());
}

} // namespace
