/*
 * Feeds series of readings, banked amounts beside the amount the run has gathered, to a ledger and
 * checks at which reading it first objects. The table covers sound and unsound series from a fresh
 * ledger; the last test covers a game that is closed and opened again, and the wording of the
 * fault.
 */
#include "Tools/Playtest/CurrencyLedger.h"

#include <gmock/gmock.h>

namespace {

using Kelmaro::ResourceType;
using Playtest::CurrencyLedger;

/// One reading after a frame: banked coins and gems, and the coins the run has gathered.
struct Reading {
    int banked;
    // The run's total so far, not the change since the last reading.
    int run;
    int gems = 0;
};

struct Case {
    std::string name;
    std::vector<Reading> readings;
    /// The reading at which the ledger must object; none when every one is sound.
    std::optional<size_t> faultAt;
};

// Stops at the first objection and returns its index, so readings after a fault are not judged.
std::optional<size_t> FirstFault(const std::vector<Reading>& readings) {
    // One ledger sees the whole series in order, since a rise can only be judged against the
    // readings before it.
    CurrencyLedger ledger;
    for (size_t at = 0; at < readings.size(); ++at) {
        const CurrencyLedger::Amounts banked{{ResourceType::SoftCurrency, readings[at].banked},
                                             {ResourceType::HardCurrency, readings[at].gems}};
        if (ledger.Check(banked, {{ResourceType::SoftCurrency, readings[at].run}})) {
            return at;
        }
    }
    return std::nullopt;
}

TEST(CurrencyLedgerTest, AllowsEachRunToBeBankedOnceAndNothingBelowZero) {
    // In "doubled after banking, then banked again" the run shows 14, but 7 of it was banked at
    // reading 2, so the rise from 17 to 31 at reading 4 is a fault.
    const std::vector<Case> cases{
        {"a saved amount is taken as loaded", {{500, 0}}, std::nullopt},
        {"gathered, then banked", {{10, 0}, {10, 7}, {17, 7}}, std::nullopt},
        {"banked in two parts", {{10, 0}, {10, 7}, {13, 7}, {17, 7}}, std::nullopt},
        {"doubled before banking", {{10, 0}, {10, 7}, {10, 14}, {24, 14}}, std::nullopt},
        {"spent, then banked", {{10, 0}, {10, 7}, {2, 7}, {9, 7}}, std::nullopt},
        {"the next run banked too", {{10, 0}, {10, 7}, {17, 7}, {17, 0}, {17, 5}, {22, 5}}, std::nullopt},
        {"the next run reset to nothing", {{10, 3}, {13, 3}, {13, 0}, {13, 5}, {18, 5}}, std::nullopt},
        {"the same run banked twice", {{10, 0}, {10, 7}, {17, 7}, {24, 7}}, 3},
        {"doubled after banking, then banked again", {{10, 0}, {10, 7}, {17, 7}, {17, 14}, {31, 14}}, 4},
        {"more than the run gathered", {{10, 0}, {10, 7}, {18, 7}}, 2},
        {"coins out of nothing", {{10, 0}, {11, 0}}, 1},
        {"gems out of nothing", {{10, 0}, {10, 0, 1}}, 1},
        {"a debt", {{10, 0}, {-1, 0}}, 1},
        {"a debt from the first reading", {{-5, 0}}, 0},
        {"a run with a debt", {{10, 0}, {10, -2}}, 1},
    };
    for (const Case& example : cases) {
        EXPECT_EQ(FirstFault(example.readings), example.faultAt) << example.name;
    }
}

TEST(CurrencyLedgerTest, TakesWhatAReopenedGameLoadsAndSaysWhatRose) {
    CurrencyLedger ledger;
    const auto coins = [](int amount) { return CurrencyLedger::Amounts{{ResourceType::SoftCurrency, amount}}; };
    EXPECT_FALSE(ledger.Check(coins(10), coins(0)));
    EXPECT_FALSE(ledger.Check(coins(10), coins(4)));
    ledger.Reopened();
    // The 4 coins gathered before closing are now in the bank and the run is empty; after Reopened
    // the new balance is taken as loaded, not as a rise.
    EXPECT_FALSE(ledger.Check(coins(14), {})) << "the banking was saved as the game closed";
    const std::optional<std::string> fault = ledger.Check(coins(20), {});
    ASSERT_TRUE(fault);
    EXPECT_THAT(*fault, testing::HasSubstr("SoftCurrency rose by 6 from 14 to 20"));
}

} // namespace
