/*
 * Decides, from what is seen of the game, what the hand presses or pulls next. Play reports a
 * level's end, then lets ads and tutorials go first, and only then hands over to the method for
 * the current screen. Those methods press a reachable button or go through WaitFor, which ends in
 * a Stuck verdict when nothing can be pressed for too long. In the careful style a throw takes two
 * steps: AimedThrow leaves it in _pendingThrow, and Watch later records what it paid under its
 * board, which the next AimedThrow reads. Random choices made here share the one seeded generator,
 * so adding or reordering a draw changes the ones after it.
 */
#include "Tools/Playtest/RunStrategy.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Tools/Playtest/Aim.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/LevelLog.h"
#include "Tools/Playtest/Summary.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/Views/ItemPickViews.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <array>
#include <utility>

namespace Playtest {

using Kelmaro::CombatClockState;
using Kelmaro::GameState;
using Kelmaro::GameSubState;

namespace {

/// Where the bubbles that pay out in the collector stand on the board now.
std::vector<Engine::Vector2> CoinBubbles() {
    std::vector<Engine::Vector2> found;
    Contexts& contexts = Contexts::sharedInstance();
    for (const GameEntity& bubble : contexts.game().GetGroup(GameMatcher::Bubble()).GetEntities()) {
        // The cast gives null for any other kind of bubble, so only resource bubbles are kept. A
        // bubble without a live transform has no position to aim at.
        if (!bubble.hasTransform() || !bubble.transform().instance ||
            !bubble.bubble().config.As<Kelmaro::ResourceBubbleConfig>()) {
            continue;
        }
        const Engine::Vector3 position = bubble.transform().instance->position();
        found.emplace_back(position.x, position.y);
    }
    return found;
}

/// The bubble set of the wave being fought, by name; empty when there is none.
std::string CurrentBubbleSet() {
    MetaContext& meta = Contexts::sharedInstance().meta();
    if (!meta.hasCurrentStage() || !meta.hasCurrentWave() || !meta.currentStage().Config) {
        return {};
    }
    const std::vector<DungeonWaveConfig>& waves = meta.currentStage().Config->waves;
    const int wave = meta.currentWave().Number;
    // The wave number is checked at both ends before it is used as an index; the cast to size_t
    // would turn a negative one into a huge index.
    if (wave < 0 || static_cast<size_t>(wave) >= waves.size() || !waves[static_cast<size_t>(wave)].bubbleSet) {
        return {};
    }
    return waves[static_cast<size_t>(wave)].bubbleSet->name();
}

/// Everything the collector has paid in this run so far, less what was spent: the run's pearls and coins.
int PaidSoFar() {
    MetaContext& meta = Contexts::sharedInstance().meta();
    if (!meta.hasRoundResources()) {
        return 0;
    }
    int paid = 0;
    // All resource types are added one for one, so a pearl weighs as much as a coin when throws
    // are compared.
    for (const auto& [type, amount] : meta.roundResources().values) {
        paid += amount;
    }
    return paid;
}

} // namespace

RunStrategy::RunStrategy(uint64_t seed, Shopping shopping, PlayStyle style)
    : _random(seed), _shopping(shopping), _style(style), _shopper(style != PlayStyle::Careless) {}

// The draw is one of 0 to 99, so 25 holds for the 25 values 0 to 24, 0 never holds and 100 always
// does.
bool RunStrategy::Chance(int percent) {
    return std::uniform_int_distribution<int>(0, 99)(_random) < percent;
}

// The count goes on across calls until something is pressed or the state or clock changes. The
// first 900 calls in a row wait a frame each; the 901st gives up.
LevelStrategy::Verdict RunStrategy::WaitFor(std::string_view what, Hand& hand) {
    if (++_idleFrames > PatienceFrames) {
        return {Verdict::Kind::Stuck, fmt::format("nothing to press for {} frames while {}", PatienceFrames, what)};
    }
    hand.Wait(1);
    return {};
}

LevelStrategy::Verdict RunStrategy::Play(const Observation& seen, Hand& hand) {
    Verdict verdict;
    // The result is reported only on the step that enters GameOver. _lastState is updated below,
    // before the early return, so the next call goes on to the end screen instead of reporting the
    // level again.
    if (seen.state == GameState::GameOver && _lastState != GameState::GameOver) {
        verdict.kind = seen.result == Kelmaro::GameResult::Success ? Verdict::Kind::LevelWon : Verdict::Kind::LevelLost;
    }
    if (seen.state != _lastState || seen.clock != _lastClock) {
        _idleFrames = 0;
        _throwsThisPhase = 0;
    }
    // _lastState starts as None, so the first menu after boot begins a visit too.
    if (seen.state == GameState::MainMenu && _lastState != GameState::MainMenu) {
        _shopper.BeginVisit();
    }
    _lastState = seen.state;
    _lastClock = seen.clock;
    if (verdict.kind != Verdict::Kind::Playing) {
        hand.Wait(1);
        return verdict;
    }
    // Sitting through an ad restarts the idle count, so a long one does not add up to a Stuck
    // verdict.
    if (SitThroughAd(hand)) {
        _idleFrames = 0;
        return {};
    }
    // This has to come before Follow: when a tutorial step is followed or held, Play returns
    // without reaching PlayMenu, and so without calling Shop.
    if (seen.state == GameState::MainMenu && _tutorials.IsWaitingForPlayer()) {
        _shopper.WatchForPurchase();
    }
    switch (_tutorials.Follow(hand)) {
    case TutorialFollower::Ask::Followed:
        _idleFrames = 0;
        return {};
    // Unlike Followed, holding leaves the idle count as it was.
    case TutorialFollower::Ask::Hold:
        return {};
    case TutorialFollower::Ask::Nothing:
        break;
    }
    switch (seen.state) {
    case GameState::MainMenu:
        return PlayMenu(hand);
    case GameState::GameOver:
        return PlayEndScreen(seen, hand);
    case GameState::Gameplay:
        if (seen.subState == GameSubState::ItemPick) {
            return PlayItemPick(hand);
        }
        if (seen.subState == GameSubState::Revive) {
            return PlayRevive(hand);
        }
        return PlaySling(seen, hand);
    case GameState::None:
        break;
    }
    hand.Wait(1);
    return {};
}

// _framesInMenu is cleared only when Play is pressed, so the look at the menu happens once a visit
// and purchases after it follow without another 150 frames between them.
LevelStrategy::Verdict RunStrategy::PlayMenu(Hand& hand) {
    // A person looks at the menu for a moment before pressing Play.
    if (++_framesInMenu < MenuLookFrames) {
        hand.Wait(1);
        return {};
    }
    // With shopping off, Shop is not called at all. While it returns true the visit is still going
    // on, and Play is not pressed yet.
    const bool shopping = _shopping == Shopping::On && _shopper.Shop(hand);
    if (_shopper.fault()) {
        return {Verdict::Kind::Stuck, *_shopper.fault()};
    }
    if (shopping) {
        _idleFrames = 0;
        return {};
    }
    const std::vector<Engine::Ref<Engine::Button>> start = ReachableButtonsOf("StartDungeonRequestButton");
    if (start.empty()) {
        return WaitFor("in the main menu", hand);
    }
    _idleFrames = 0;
    _framesInMenu = 0;
    hand.Tap(ScreenCentreOf(*start.front()->gameObject()));
    // The menu fades out while the level loads; a second press would only be ignored.
    hand.Wait(30);
    return {};
}

// Pulls only while the shuriken spins and the game is not paused. These waits bypass WaitFor, so
// they do not count towards giving up.
LevelStrategy::Verdict RunStrategy::PlaySling(const Observation& seen, Hand& hand) {
    if (seen.clock != CombatClockState::ShurikenSpin || seen.paused) {
        hand.Wait(1);
        return {};
    }
    if (!HeldShuriken() || !Engine::Camera::main()) {
        hand.Wait(1);
        return {};
    }
    const auto [angle, length] = ChooseThrow(*HeldShuriken());
    PullSling(hand, angle, length);
    hand.Wait(20);
    ++_throwsThisPhase;
    return {};
}

// Only the careful style goes through AimedThrow, so the other styles leave no pending throw and
// Watch records nothing for them. The angle is drawn before the length.
std::pair<float, float> RunStrategy::ChooseThrow(Engine::Vector3 held) {
    if (_style == PlayStyle::Careful) {
        return AimedThrow(held);
    }
    // Pull down and a little aside: the throw goes up into the bubbles, opposite the pull.
    const float angle = std::uniform_real_distribution<float>(-MaxPullAngle, MaxPullAngle)(_random);
    return {angle, std::uniform_real_distribution<float>(1.2f, 2.4f)(_random)};
}

// Picks a throw from what earlier ones paid on the same board. The first is aimed at the paying
// bubbles and the second is random; from the third on, about one in four is a small turn from the
// best and the rest repeat it. All of them are recorded, so a refined throw that pays more becomes
// the new best.
std::pair<float, float> RunStrategy::AimedThrow(Engine::Vector3 held) {
    const std::vector<Engine::Vector2> targets = CoinBubbles();
    // A board is known by its set, whole or already hit.
    const std::string set = CurrentBubbleSet();
    // The record starts at 0 and only grows. If a set is first seen with 6 paying bubbles, it is
    // whole at 6 and hit at 4; should it later show 7, then 6 counts as hit from there on.
    size_t& whole = _wholeBoards[set];
    whole = std::max(whole, targets.size());
    const std::string board = fmt::format("{}:{}", set, targets.size() == whole ? "whole" : "hit");
    std::vector<ThrowTried>& tried = _boards[board];
    const Kelmaro::ShurikenConfig& sling = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::ShurikenConfig>();
    std::pair<float, float> chosen;
    const auto length = [this, &sling] {
        return sling.maxAimDistance * std::uniform_real_distribution<float>(0.75f, 1.0f)(_random);
    };
    if (tried.empty()) {
        // A board never seen before: where the paying bubbles crowd.
        chosen = {AimAt({held.x, held.y}, targets), length()};
    } else {
        // Of throws that paid the same, the earliest is taken.
        const auto best = std::ranges::max_element(tried, {}, &ThrowTried::paid);
        if (static_cast<int>(tried.size()) < TriesPerBoard) {
            // Another throw than those tried, to learn the board.
            chosen = {std::uniform_real_distribution<float>(-MaxPullAngle, MaxPullAngle)(_random), length()};
        } else if (Chance(RefinePercent)) {
            // Close to the best so far, to find a better one beside it.
            const float turn = std::uniform_real_distribution<float>(-RefineTurn, RefineTurn)(_random);
            // The turn may carry the angle past the allowed pull, so it is clamped back into
            // range.
            chosen = {std::clamp(best->angle + turn, -MaxPullAngle, MaxPullAngle), best->length};
        } else {
            chosen = {best->angle, best->length};
        }
    }
    // The key is kept with the throw because the throw itself can change the board from whole to
    // hit; the pay must go to the board it was aimed at.
    _pendingThrow = PendingThrow{board, chosen.first, chosen.second, PaidSoFar()};
    return chosen;
}

// An empty result means there is nothing this style will press, and PlayItemPick then waits
// instead of tapping.
Engine::Ref<Engine::Button> RunStrategy::ChooseItem(const std::vector<Engine::Ref<Engine::Button>>& choices,
                                                    const std::vector<Engine::Ref<Engine::Button>>& skip) {
    switch (_style) {
    case PlayStyle::Careless:
        // A pick without a way out is got past with its first offer, as anyone would.
        if (!skip.empty()) {
            return skip.front();
        }
        return choices.empty() ? nullptr : choices.front();
    case PlayStyle::Careful: {
        // The dearest offer that the run's money pays for: a priced item does more than a free one.
        const int money = Kelmaro::RunMoney(Contexts::sharedInstance());
        Engine::Ref<Engine::Button> best;
        // Starting below zero lets a free offer win when nothing dearer is affordable. With 30 to
        // spend and prices of 0, 25 and 40, the one at 25 is taken; of equal prices, the first.
        int bestPrice = -1;
        for (const Engine::Ref<Engine::Button>& choice : choices) {
            const Engine::Ref<Kelmaro::ShopBuyButton> offer =
                choice->gameObject()->GetComponent<Kelmaro::ShopBuyButton>();
            if (offer && offer->itemConfig && offer->price <= money && offer->price > bestPrice) {
                best = choice;
                bestPrice = offer->price;
            }
        }
        if (best) {
            return best;
        }
        return skip.empty() ? nullptr : skip.front();
    }
    case PlayStyle::Mixed:
        break;
    }
    // One time in ten the skip button is used although there are offers. The empty check below
    // also keeps size() - 1 from wrapping round.
    const std::vector<Engine::Ref<Engine::Button>>& from = choices.empty() || Chance(10) ? skip : choices;
    if (from.empty()) {
        return nullptr;
    }
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(_random)];
}

LevelStrategy::Verdict RunStrategy::PlayItemPick(Hand& hand) {
    const std::vector<Engine::Ref<Engine::Button>> choices = ReachableButtonsOf("ShopBuyButton");
    const std::vector<Engine::Ref<Engine::Button>> skip = ReachableButtonsOf("SkipChoiceButton");
    if (choices.empty() && skip.empty()) {
        return WaitFor("the item pick is open", hand);
    }
    _idleFrames = 0;
    // The count is cleared once a choice is made, so each pick gets its own reading time.
    if (++_framesAtPick < ReadOffersFrames) {
        hand.Wait(1);
        return {};
    }
    _framesAtPick = 0;
    const Engine::Ref<Engine::Button> choice = ChooseItem(choices, skip);
    if (!choice) {
        return WaitFor("the item pick is open", hand);
    }
    // The log is optional and stays null until NotePicksIn is called. A skip is noted as an empty
    // pick, since its button carries no offer.
    if (_log) {
        const Engine::Ref<Kelmaro::ShopBuyButton> offer = choice->gameObject()->GetComponent<Kelmaro::ShopBuyButton>();
        _log->NotePick(offer && offer->itemConfig ? std::optional<std::string>(offer->itemConfig->name())
                                                  : std::nullopt);
    }
    hand.Tap(ScreenCentreOf(*choice->gameObject()));
    hand.Wait(20);
    return {};
}

// The chance is rolled anew on every call. A roll that fails goes straight on to the decline
// buttons, tried in the order listed.
LevelStrategy::Verdict RunStrategy::PlayRevive(Hand& hand) {
    const std::vector<Engine::Ref<Engine::Button>> revive = ReachableButtonsOf("ReviveRewardVideoButton");
    if (!revive.empty() && Chance(60)) {
        _idleFrames = 0;
        hand.Tap(ScreenCentreOf(*revive.front()->gameObject()));
        hand.Wait(10);
        return {};
    }
    // Declining is the window's other button, the one that ends the run.
    for (const std::string_view decline : {"DeclineReviveButton", "ChangeGameStateButton", "GameStateButton"}) {
        const std::vector<Engine::Ref<Engine::Button>> buttons = ReachableButtonsOf(decline);
        if (!buttons.empty()) {
            _idleFrames = 0;
            hand.Tap(ScreenCentreOf(*buttons.front()->gameObject()));
            hand.Wait(10);
            return {};
        }
    }
    return WaitFor("the revive is offered", hand);
}

// The doubled reward is rolled for on each call too. If it shows before any collect button does,
// the chance of taking it grows with the wait: 50 percent after one call, 75 after two.
LevelStrategy::Verdict RunStrategy::PlayEndScreen(const Observation& /*seen*/, Hand& hand) {
    const std::vector<Engine::Ref<Engine::Button>> doubled = ReachableButtonsOf("EndGameRewardVideoButton");
    if (!doubled.empty() && Chance(50)) {
        _idleFrames = 0;
        hand.Tap(ScreenCentreOf(*doubled.front()->gameObject()));
        hand.Wait(10);
        return {};
    }
    for (const std::string_view collect : {"CollectRoundResourcesButton", "ChangeGameStateButton", "GameStateButton"}) {
        const std::vector<Engine::Ref<Engine::Button>> buttons = ReachableButtonsOf(collect);
        if (!buttons.empty()) {
            _idleFrames = 0;
            hand.Tap(ScreenCentreOf(*buttons.front()->gameObject()));
            hand.Wait(30);
            return {};
        }
    }
    return WaitFor("the end screen shows", hand);
}

void RunStrategy::Watch(const Observation& seen) {
    _tutorials.Watch();
    // What a throw paid is known once its flight is over: the bubbles have reached the collector by then.
    if (_pendingThrow && seen.clock != Kelmaro::CombatClockState::ShurikenFly &&
        seen.clock != Kelmaro::CombatClockState::ShurikenSpin) {
        _boards[_pendingThrow->board].push_back(
            {_pendingThrow->angle, _pendingThrow->length, PaidSoFar() - _pendingThrow->paidBefore});
        _pendingThrow.reset();
    }
    // This comes after the recording, so a throw whose flight ended along with the level still
    // counts, while one cut short is dropped rather than remembered with a wrong pay.
    if (seen.state != GameState::Gameplay) {
        _pendingThrow.reset();
    }
}

// Sets the totals rather than adding to them, so reporting twice does no harm.
void RunStrategy::Report(Summary& summary) const {
    summary.tutorialsStarted = _tutorials.started();
    summary.tutorialsCompleted = _tutorials.completed();
    summary.tutorialHintsMissed = _tutorials.missed();
    summary.upgradesBought = _shopper.bought();
    summary.coinsSpent = _shopper.spent();
}

// Any sub-state counts as waiting, the item pick and the revive included. During the spin it also
// takes a held shuriken, as there is nothing to pull without one.
bool RunStrategy::IsWaitingForPlayer(const Observation& seen) const {
    if (!seen.booted) {
        return false;
    }
    if (_tutorials.IsWaitingForPlayer()) {
        return true;
    }
    if (seen.state == GameState::MainMenu || seen.state == GameState::GameOver || seen.subState != GameSubState::None) {
        return true;
    }
    // In the sling phase the board waits for the pull.
    return seen.state == GameState::Gameplay && seen.clock == CombatClockState::ShurikenSpin && HeldShuriken();
}

} // namespace Playtest
