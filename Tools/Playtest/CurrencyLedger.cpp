/*
 * Compares each reading of the banked and gathered amounts with the one before it. A negative
 * amount, or a banked rise larger than what the run still had to bank, comes back as a message.
 * Between calls the ledger keeps the last readings and, per currency, how much of the run's
 * gatherings has already been banked.
 */
#include "Tools/Playtest/CurrencyLedger.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/format.h>

namespace Playtest {
namespace {

int AmountOf(const CurrencyLedger::Amounts& amounts, Kelmaro::ResourceType type) {
    const auto found = amounts.find(type);
    return found == amounts.end() ? 0 : found->second;
}

} // namespace

std::optional<std::string> CurrencyLedger::Check(const Amounts& banked, const Amounts& round) {
    for (const auto& [type, amount] : banked) {
        if (amount < 0) {
            return fmt::format("the banked {} is negative: {}", Engine::EnumName(type), amount);
        }
    }
    for (const auto& [type, amount] : round) {
        if (amount < 0) {
            return fmt::format("the {} gathered in the run is negative: {}", Engine::EnumName(type), amount);
        }
    }
    // Walks the previous reading, so a currency missing from the new one counts as 0 and is seen
    // to fall too.
    for (const auto& [type, amount] : _round) {
        // A run's gatherings only grow; they start again from nothing when the next run begins.
        if (AmountOf(round, type) < amount) {
            _bankedFromRound[type] = 0;
        }
    }
    std::optional<std::string> fault;
    if (_hasBanked) {
        for (const auto& [type, amount] : banked) {
            const int rise = amount - AmountOf(_banked, type);
            if (rise <= 0) {
                continue;
            }
            // Gathering 50 and banking it takes 100 to 150, and the rise of 50 fits the 50 still
            // unbanked. A second rise of 50 finds 50 - 50 = 0 left and is a fault.
            const int unbanked = AmountOf(round, type) - AmountOf(_bankedFromRound, type);
            // Only the first fault is reported, but the loop goes on so that every rise is still
            // booked below.
            if (rise > unbanked && !fault) {
                fault =
                    fmt::format("the banked {} rose by {} from {} to {}, but the run had only {} not yet banked",
                                Engine::EnumName(type), rise, AmountOf(_banked, type), amount, std::max(unbanked, 0));
            }
            _bankedFromRound[type] += rise;
        }
    }
    _banked = banked;
    _round = round;
    _hasBanked = true;
    return fault;
}

std::optional<CurrencyLedger::Amounts> CurrencyLedger::ReadBanked() {
    if (!Engine::Scenes::Find("Core")) {
        return std::nullopt;
    }
    MetaContext& meta = Contexts::sharedInstance().meta();
    if (!meta.hasStoredResources()) {
        return std::nullopt;
    }
    return meta.storedResources().values;
}

CurrencyLedger::Amounts CurrencyLedger::ReadRound() {
    MetaContext& meta = Contexts::sharedInstance().meta();
    return meta.hasRoundResources() ? meta.roundResources().values : Amounts{};
}

} // namespace Playtest
