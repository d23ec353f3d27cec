/*
 * Follows the play frame by frame and writes one JSON line for each finished level. A record opens
 * when the state turns to Gameplay, gathers times, throws, picks and earnings, and is closed at
 * GameOver. It is then kept open to the menu, to see what gets banked, and written when the next
 * level begins or the log is destroyed. The collector's callbacks add earnings to the same record
 * between frames, and NotePick supplies what was taken from an item pick.
 */
#include "Tools/Playtest/LevelLog.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Error.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Tools/Playtest/Progress.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/Views/ItemPickViews.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Features/Upgrades/Config/SimpleUpgradesConfig.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>
#include <climits>

namespace Playtest {

using Kelmaro::CombatClockState;
using Kelmaro::GameState;
using Kelmaro::GameSubState;

namespace {

int RoundCoins() {
    MetaContext& meta = Contexts::sharedInstance().meta();
    if (!meta.hasRoundResources()) {
        return 0;
    }
    const auto& values = meta.roundResources().values;
    const auto coins = values.find(Kelmaro::ResourceType::SoftCurrency);
    return coins == values.end() ? 0 : coins->second;
}

/// The price of the cheapest upgrade that the upgrades page offers now: a stat level or the next simple upgrade.
int CheapestUpgrade() {
    Engine::Container& core = Engine::SceneContainer::Of("Core");
    // The stat price is the starting point, so there is a result even when neither simple upgrade
    // has a next level.
    int cheapest = core.Resolve<Kelmaro::CharacterStatService>().GetStatPrice();
    MetaContext& meta = Contexts::sharedInstance().meta();
    const Kelmaro::SimpleUpgradesConfig& simple = core.Resolve<Kelmaro::SimpleUpgradesConfig>();
    // A level of -1 means none bought, so the next one is at level + 1.
    const auto next = [&cheapest](const std::vector<Kelmaro::SimpleUpgradeLevel>& table, int level) {
        // In a table of 3 entries, level -1 reads entry 0 and level 2 would need entry 3, so it
        // adds no price. The sign is tested before the cast, which would turn a negative number
        // into a huge one.
        if (level + 1 >= 0 && static_cast<size_t>(level + 1) < table.size()) {
            cheapest = std::min(cheapest, table[static_cast<size_t>(level + 1)].price);
        }
    };
    if (meta.hasSimpleUpgradeMaxHealth()) {
        next(simple.health, meta.simpleUpgradeMaxHealth().level);
    }
    if (meta.hasSimpleUpgradeBaseDamage()) {
        next(simple.damage, meta.simpleUpgradeBaseDamage().level);
    }
    return cheapest;
}

nlohmann::ordered_json Rounded(double seconds) {
    // Keeps two decimals: 1.236 becomes 123.6, then 124, then 1.24.
    return std::round(seconds * 100) / 100;
}

} // namespace

// Without a file the levels are still followed, but no line is written. An existing report at the
// path is emptied.
LevelLog::LevelLog(const std::optional<std::filesystem::path>& file, uint64_t seed, std::string style)
    : _seed(seed), _style(std::move(style)) {
    if (file) {
        _out.open(*file, std::ios::trunc);
        if (!_out) {
            throw Engine::Error("the report {} could not be written", file->string());
        }
    }
}

// The last level has no following one to trigger its writing. A level still in play is left out,
// as its result has not been filled in.
LevelLog::~LevelLog() {
    if (_level && _level->ended) {
        Write();
    }
}

void LevelLog::Watch(const Observation& seen, double frameSeconds) {
    // Comes first and on every frame, whether or not a level is open, so that the subscription is
    // in place before a level can earn anything.
    WatchCollector(seen.boots);
    if (seen.state == GameState::Gameplay && _lastState != GameState::Gameplay) {
        // Begin replaces the record, so a finished one has to be written before it. One that never
        // reached GameOver is dropped.
        if (_level && _level->ended) {
            Write();
        }
        Begin();
    }
    if (_level && !_level->ended) {
        _level->seconds += frameSeconds;
        // A fight turn is the hero's attack and the enemies' answer: it runs from one attack of the hero to the next,
        // or until the wave is over. The revive offer and the pauses are not part of it.
        _level->clockSeconds[std::string(Engine::EnumName(seen.clock))] += frameSeconds;
        // Added before the clock change is handled, so the frame that first shows a new attack
        // still counts towards the turn it closes.
        if (_level->turn && seen.subState == GameSubState::None && !seen.paused) {
            *_level->turn += frameSeconds;
        }
        if (seen.clock != _lastClock) {
            // Only the step from spin to fly is a throw. Its entry starts at 0 paid, and the
            // collector's callbacks raise it as resources come in.
            if (seen.clock == CombatClockState::ShurikenFly && _lastClock == CombatClockState::ShurikenSpin) {
                ++_level->throws;
                MetaContext& meta = Contexts::sharedInstance().meta();
                _level->throwsPaid.push_back({{"stage", meta.hasCurrentStage() ? meta.currentStage().Number : -1},
                                              {"wave", meta.hasCurrentWave() ? meta.currentWave().Number : -1},
                                              {"paid", 0}});
            }
            const bool inFight =
                seen.clock == CombatClockState::PlayerAttack || seen.clock == CombatClockState::EnemyKilledCheck ||
                seen.clock == CombatClockState::EnemyMove || seen.clock == CombatClockState::EnemyAttack;
            // The other fight states leave the turn running: PlayerAttack, EnemyKilledCheck,
            // EnemyMove, EnemyAttack and PlayerAttack again make one finished turn and open the
            // next.
            if (seen.clock == CombatClockState::PlayerAttack || !inFight) {
                EndTurn();
            }
            if (seen.clock == CombatClockState::PlayerAttack) {
                _level->turn = 0;
            }
        }
        if (seen.state == GameState::Gameplay) {
            WatchWave();
            WatchPick(seen);
        }
        // Handled after the sums above, so the last frame's time is in the totals when they are
        // put into the line.
        if (seen.state == GameState::GameOver) {
            End(seen);
        }
    }
    // Tested apart from the block above, so the look at the bank starts on the very frame the
    // level ends.
    if (_level && _level->ended) {
        WatchBanking(seen);
    }
    _lastState = seen.state;
    _lastClock = seen.clock;
}

void LevelLog::WatchBanking(const Observation& seen) {
    // The end screen banks the coins a fixed step after its button is pressed, which may be after the menu shows;
    // the first purchase in the menu ends the look.
    const std::optional<Progress> progress = Progress::Read();
    if (!progress || _level->spending) {
        return;
    }
    // Until something is bought the coins only hold or rise, so a fall marks a purchase and the
    // peak stays as it was. With 100 coins at the start and readings of 100, 140 and 90, the peak
    // is 140 and Write reports 40 banked.
    if (_level->bankedPeak && progress->coins < *_level->bankedPeak) {
        _level->spending = true;
        return;
    }
    _level->bankedPeak = progress->coins;
    _level->sawMenu = _level->sawMenu || seen.state == GameState::MainMenu;
}

// Only the first note of a pick counts; after it WatchPick leaves the offers as they were at the
// choice.
void LevelLog::NotePick(std::optional<std::string> taken) {
    if (_pick && !_pick->noted) {
        _pick->noted = true;
        _pick->taken = std::move(taken);
    }
}

void LevelLog::WatchCollector(int boots) {
    if (boots <= 0 || !Engine::Scenes::Find("Core")) {
        return;
    }
    // Only the collector sends bubbles' resources flying to the counters, so these say what the throws earned.
    GameContext& game = Contexts::sharedInstance().game();
    auto& pearls = game.GetGroup(GameMatcher::VacuumGameCurrencyCollected());
    // Both the boot and the group must match. A game opened again needs new handlers even if its
    // group happens to lie at the old address.
    if (boots == _subscribedBoots && &pearls == _subscribedGroup) {
        return;
    }
    // Both handlers are registered under this one owner, so it is renewed before the first of them
    // is added.
    _collector.Renew();
    _subscribedBoots = boots;
    _subscribedGroup = &pearls;
    pearls.onEntityAdded.Add(&_collector, [this](auto&, GameEntity entity, int, auto*) {
        // The handlers outlast a level, so amounts that arrive with no level open, or after its
        // end, are ignored.
        if (_level && !_level->ended) {
            _level->collectedPearls += entity.vacuumGameCurrencyCollected().value;
            PayThrow(entity.vacuumGameCurrencyCollected().value);
        }
    });
    game.GetGroup(GameMatcher::VacuumSoftCurrencyCollected())
        .onEntityAdded.Add(&_collector, [this](auto&, GameEntity entity, int, auto*) {
            if (_level && !_level->ended) {
                _level->collectedCoins += entity.vacuumSoftCurrencyCollected().value;
                PayThrow(entity.vacuumSoftCurrencyCollected().value);
            }
        });
}

void LevelLog::PayThrow(int amount) {
    // Credits the latest throw, so resources that land after the next throw has started count for
    // that one. Before the first throw they go only into the level's total.
    if (!_level->throwsPaid.empty()) {
        _level->throwsPaid.back()["paid"] = _level->throwsPaid.back()["paid"].get<int>() + amount;
    }
}

void LevelLog::Begin() {
    // Discards the old record together with its sums, sets and open turn.
    _level.emplace();
    _pick.reset();
    MetaContext& meta = Contexts::sharedInstance().meta();
    nlohmann::ordered_json& line = _level->line;
    line["seed"] = _seed;
    line["style"] = _style;
    line["level"] = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::DungeonService>().GetTotalCompletedLevels() + 1;
    line["zone"] = meta.hasCurrentZone() ? meta.currentZone().number : -1;
    line["dungeon"] = meta.hasCurrentDungeon() ? meta.currentDungeon().Number : -1;
    const bool named = meta.hasCurrentDungeon() && meta.currentDungeon().Config;
    line["file"] = named ? meta.currentDungeon().Config->name() : "";
    line["name"] = named ? meta.currentDungeon().Config->dungeonName : "";
    line["attempt"] = meta.hasCurrentLevelAttempt() ? meta.currentLevelAttempt().value : 0;
    const std::optional<Progress> progress = Progress::Read();
    // The baseline that Write subtracts from the peak to get what was banked.
    _level->coinsBefore = progress ? progress->coins : 0;
}

void LevelLog::WatchWave() {
    MetaContext& meta = Contexts::sharedInstance().meta();
    if (!meta.hasCurrentStage() || !meta.hasCurrentWave() || !meta.currentStage().Config) {
        return;
    }
    const int stage = meta.currentStage().Number;
    const int wave = meta.currentWave().Number;
    // Each wave is looked up once, when its number or its stage changes. The names go into sets,
    // so content met in several waves is listed once.
    if (stage == _level->stage && wave == _level->wave) {
        return;
    }
    // Stored before the range check, so a wave without a config entry is not looked up again on
    // each frame.
    _level->stage = stage;
    _level->wave = wave;
    const std::vector<DungeonWaveConfig>& waves = meta.currentStage().Config->waves;
    if (wave < 0 || static_cast<size_t>(wave) >= waves.size()) {
        return;
    }
    const DungeonWaveConfig& config = waves[static_cast<size_t>(wave)];
    if (config.bubbleSet) {
        _level->bubbleSets.insert(config.bubbleSet->name());
    }
    for (const Encounter& encounter : config.content) {
        if (encounter.enemy) {
            _level->enemies.insert(encounter.enemy->name());
        }
    }
}

void LevelLog::WatchPick(const Observation& seen) {
    if (seen.subState != GameSubState::ItemPick) {
        // The pick is over on the first Gameplay frame outside the ItemPick substate, and only
        // then does it join the level's list.
        if (_pick) {
            nlohmann::ordered_json pick{
                {"money", _pick->money}, {"offers", _pick->offers}, {"affordablePriced", _pick->affordablePriced}};
            // Three outcomes are told apart: the name that was taken, null when the pick was noted
            // with nothing taken, and "tutorial" when it was never noted.
            pick["taken"] = _pick->noted ? (_pick->taken ? nlohmann::ordered_json(*_pick->taken) : nullptr)
                                         : nlohmann::ordered_json("tutorial");
            _level->picks.push_back(std::move(pick));
            _pick.reset();
        }
        return;
    }
    if (!_pick) {
        _pick.emplace();
    }
    if (_pick->noted) {
        return;
    }
    // The offers as the player sees them just before choosing; the pick redraws them, after a reroll too.
    const std::vector<Engine::Ref<Engine::Button>> buttons = ReachableButtonsOf("ShopBuyButton");
    // With no button within reach the last snapshot is kept, rather than replaced by an empty one.
    if (buttons.empty()) {
        return;
    }
    _pick->money = Kelmaro::RunMoney(Contexts::sharedInstance());
    // Rebuilt on each frame until the pick is noted, so the offers of a reroll replace the earlier
    // ones instead of adding to them.
    _pick->offers = nlohmann::ordered_json::array();
    _pick->affordablePriced = false;
    for (const Engine::Ref<Engine::Button>& button : buttons) {
        const Engine::Ref<Kelmaro::ShopBuyButton> offer = button->gameObject()->GetComponent<Kelmaro::ShopBuyButton>();
        if (!offer || !offer->itemConfig) {
            continue;
        }
        _pick->offers.push_back({{"item", offer->itemConfig->name()}, {"price", offer->price}});
        // Free offers do not count. With 30 to spend, prices of 0 and 40 leave this false, and a
        // price of 25 makes it true.
        _pick->affordablePriced = _pick->affordablePriced || (offer->price > 0 && offer->price <= _pick->money);
    }
}

// Does nothing when no turn is open, so it can be called on any change of the clock out of a
// fight.
void LevelLog::EndTurn() {
    if (_level->turn) {
        _level->turns.push_back(*_level->turn);
        _level->turn.reset();
    }
}

void LevelLog::End(const Observation& seen) {
    // Closes a turn that is still running, so that it is among the turns written below.
    EndTurn();
    _level->ended = true;
    nlohmann::ordered_json& line = _level->line;
    const bool won = seen.result == Kelmaro::GameResult::Success;
    line["result"] = won ? "won" : "lost";
    if (won) {
        _lastWon = line["level"].get<int>();
    }
    line["seconds"] = Rounded(_level->seconds);
    line["throws"] = _level->throws;
    line["collectedPearls"] = _level->collectedPearls;
    line["collectedCoins"] = _level->collectedCoins;
    // Moves the list out of the record. That is harmless for late payments, because the callbacks
    // stop adding once the level has ended.
    line["throwsPaid"] = std::move(_level->throwsPaid);
    line["roundCoins"] = RoundCoins();
    line["cheapestUpgrade"] = CheapestUpgrade();
    line["picks"] = std::move(_level->picks);
    nlohmann::ordered_json turns = nlohmann::ordered_json::array();
    for (const double turn : _level->turns) {
        turns.push_back(Rounded(turn));
    }
    line["turns"] = std::move(turns);
    for (auto& [state, seconds] : _level->clockSeconds) {
        line["clockSeconds"][state] = Rounded(seconds);
    }
    line["bubbleSets"] = _level->bubbleSets;
    line["enemies"] = _level->enemies;
}

// Needs a level that End has closed, since End fills in most of the line; both callers test for
// that. The banked sum is added only here because it becomes known after the end.
void LevelLog::Write() {
    nlohmann::ordered_json& line = _level->line;
    // Unknown when the run stopped on the end screen.
    line["banked"] = _level->sawMenu && _level->bankedPeak
                         ? nlohmann::ordered_json(*_level->bankedPeak - _level->coinsBefore)
                         : nullptr;
    if (_out.is_open()) {
        _out << line.dump() << '\n';
        // Flushed line by line, so finished levels are already handed to the system if the run
        // breaks off later.
        _out.flush();
    }
    // Clearing the record ends the look at the bank and keeps the destructor from writing the same
    // level twice.
    _level.reset();
}

} // namespace Playtest
