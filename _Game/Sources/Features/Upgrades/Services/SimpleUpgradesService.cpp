/*
 * Answers questions about the two flat upgrades by pairing the level stored in the Meta context
 * with its table in the config. Nothing is cached, so a raised level counts from the next call.
 * Both upgrades share the three table helpers.
 */
#include "_Game/Sources/Features/Upgrades/Services/SimpleUpgradesService.h"

#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Config/SimpleUpgradesConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {
namespace {

// A level outside the table, or an empty table, gives no bonus.
int BonusAt(std::span<const SimpleUpgradeLevel> table, int level) {
    return level >= 0 && level < static_cast<int>(table.size()) ? table[static_cast<size_t>(level)].bonus : 0;
}

// With three rows, level 1 gives the price in row 2, and level 2 gives 0. A free level also gives
// 0, so IsMaxed is what tells them apart.
int NextPrice(std::span<const SimpleUpgradeLevel> table, int level) {
    const int next = level + 1;
    return next >= 0 && next < static_cast<int>(table.size()) ? table[static_cast<size_t>(next)].price : 0;
}

bool IsMaxed(std::span<const SimpleUpgradeLevel> table, int level) {
    // The cast comes before the subtraction, so an empty table gives -1 and counts as maxed;
    // unsigned arithmetic would wrap round.
    return level >= static_cast<int>(table.size()) - 1;
}

} // namespace

SimpleUpgradesService::SimpleUpgradesService(Contexts& contexts, SimpleUpgradesConfig& config)
    : _contexts(contexts), _config(config) {}

int SimpleUpgradesService::HealthLevel() const {
    return _contexts.meta().simpleUpgradeMaxHealth().level;
}

int SimpleUpgradesService::DamageLevel() const {
    return _contexts.meta().simpleUpgradeBaseDamage().level;
}

int SimpleUpgradesService::GetHealthBonus() const {
    return BonusAt(_config.health, HealthLevel());
}

int SimpleUpgradesService::GetDamageBonus() const {
    return BonusAt(_config.damage, DamageLevel());
}

int SimpleUpgradesService::GetHealthPrice() const {
    return NextPrice(_config.health, HealthLevel());
}

int SimpleUpgradesService::GetDamagePrice() const {
    return NextPrice(_config.damage, DamageLevel());
}

bool SimpleUpgradesService::IsHealthMaxed() const {
    return IsMaxed(_config.health, HealthLevel());
}

bool SimpleUpgradesService::IsDamageMaxed() const {
    return IsMaxed(_config.damage, DamageLevel());
}

} // namespace Kelmaro
