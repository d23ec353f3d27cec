/*
 * Plays the item pick window as a player would: offers and money are put into the contexts, the
 * combat clock is moved to the pick, and taps on the window buy, reroll or skip. The results are
 * read from the entities for bought items, the run's money and the count of requests to move the
 * clock on. Offers are drawn by chance, so tests of the drawing rules repeat it and look up which
 * button shows an item. A closing window needs time to fade, so tests wait before they open the
 * next pick.
 */
#include "Tests/Play/PictureTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Health/Components/HealthComponents.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Items/Views/ItemPickViews.h"
#include "_Game/Sources/Features/Player/Components/PlayerComponents.h"
#include "_Game/Sources/Features/Player/PlayerSystem.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

using namespace Engine;
using Kelmaro::CombatClockState;
using Kelmaro::GameState;
using Kelmaro::GameSubState;
using Kelmaro::ItemConfig;
using Kelmaro::ResourceType;

namespace {

constexpr int RerollPrice = 3; // the shipped player configuration's

/// The shipped item pick window in a scene of its own, during a run with a hurt player and some run money.
class ItemPickTest : public GameTest {
protected:
    void SetUp() override {
        // The copy comes before the boot, because the content folder is fixed by then. Tests can
        // write items into it without touching the shipped ones.
        UseCopyOfShippedContent();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone(10)) << "it covers everything until it is gone";
        // The container is a child of the core scene's, so the window's parts can resolve the core
        // services.
        LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
                      {"name": "Item Pick", "template": "Templates/Game/ItemPick.json"}])");
        RunFrames(1);
        player = game().CreateEntity();
        player.isPlayer(true);
        RunFrames(1); // the arriving player is given the health of its progress first
        player.ReplaceMaxHealth(100);
        player.ReplaceHealth(50);
        // The pick hands the clock to the player's attack, whose turn is not part of these tests.
        for (const auto& member :
             Engine::SceneContainer::Of("Core").Resolve<Kelmaro::VariableStepSystems>().members()) {
            if (auto* playerSystem = dynamic_cast<Kelmaro::PlayerSystem*>(member.get())) {
                playerSystem->DeactivateReactiveSystems();
            }
        }
        meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        RunFor(0.1); // the run's money is reset on a fixed step
        Engine::Entities::Group<GameEntity>& requests = game().GetGroup(GameMatcher::ProgressCombatClockRequest());
        // Watched only from here on, so requests made while setting up are not counted and each
        // test starts at 0.
        requests.onEntityAdded.Add(&_watch, [this](auto&, GameEntity, int, auto*) { ++clockProgressions; });
    }

    // Tests compare the results of separate calls with each other and with the items on the
    // buttons, so they rely on one path giving the same object each time.
    static Ref<ItemConfig> Item(std::string_view name) {
        return Resources::Load<ItemConfig>(fmt::format("Config/Items/{}.json", name));
    }

    /// What a sling phase leaves behind: the run's offers and money, and the clock at the pick.
    void Open(std::vector<Ref<ItemConfig>> offers, int money, int freeRerolls = 0) {
        // Offers, rerolls and money are in place before the clock moves, because the change to
        // ItemPick is what opens the window and makes it read them.
        game().ReplaceShopOffers(std::move(offers));
        game().ReplaceFreeRerollsRemaining(freeRerolls);
        meta().ReplaceRoundResources({{ResourceType::GameCurrency, money}});
        // The tally of reroll costs starts at zero for each pick, whatever an earlier one spent.
        meta().ReplaceRoundRerollExpenses({{ResourceType::GameCurrency, 0}});
        game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
        RunFor(0.5);
        ASSERT_EQ(meta().gameSubState().current, GameSubState::ItemPick);
    }

    /// A point of that piece of the window where the pointer finds it, at its middle.
    Vector2 Middle(std::string_view path) const {
        // The centre is a point in the rectangle's own space and differs from the object's
        // position when the pivot is not in the middle. TransformPoint turns it into the
        // coordinates that the pointer uses.
        const Ref<RectTransform> rect = Find("Pick Screen/Panel/" + std::string(path))->transform().As<RectTransform>();
        const Vector3 middle = rect->TransformPoint({rect->rect().center().x, rect->rect().center().y, 0});
        return {middle.x, middle.y};
    }

    // Buttons are numbered from 1, as their names in the template are.
    static Ref<Kelmaro::ShopBuyButton> Offer(int index) {
        return Find<Kelmaro::ShopBuyButton>(fmt::format("Pick Screen/Panel/Offer{}", index));
    }
    static std::string TextOf(std::string_view path) {
        return Find<Text>("Pick Screen/Panel/" + std::string(path))->text();
    }
    static int Money() { return meta().roundResources().values.at(ResourceType::GameCurrency); }
    // Every copy bought is an entity of its own, so the copies are counted by entity. Tests use
    // the same fact to give the run copies without a tap.
    static int Bought(const Ref<ItemConfig>& item) {
        int count = 0;
        for (const GameEntity& entity : game().GetGroup(GameMatcher::ShopItem()).GetEntities()) {
            count += entity.shopItem().itemConfig == item ? 1 : 0;
        }
        return count;
    }
    // 1 for a window fully shown, 0 for one that has faded out.
    static float Alpha() { return Find<CanvasGroup>("Pick Screen")->alpha; }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    static MetaContext& meta() { return contexts().meta(); }

    GameEntity player;
    // One finished pick should add exactly one.
    int clockProgressions = 0;

private:
    Engine::Lifetime _watch;
};

TEST_F(ItemPickTest, ATapOnAnOfferBuysItAndOnlyTheFirstTapOfAPickCounts) {
    Open({Item("AttackBoost"), Item("Armor"), Item("Evasion")}, 40);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // Asked of the button, since the window decides which item of the list stands where.
    const Ref<ItemConfig> bought = Offer(1)->itemConfig;
    ASSERT_TRUE(bought);
    const int price = Offer(1)->price;
    EXPECT_EQ(price, bought->basePrice) << "nothing of it is bought yet";
    EXPECT_EQ(TextOf("Offer1/Price/Amount"), std::to_string(price));

    // The first tap settles the pick. The taps after it go through the pointer, while the two
    // Click calls reach the buttons directly, so both ways in must be closed to a second choice.
    Tap(Middle("Offer1"));
    Tap(Middle("Skip Button"));
    Tap(Middle("Offer2"));
    Offer(2)->Click();
    Find<Kelmaro::SkipChoiceButton>("Pick Screen/Panel/Skip Button")->Click();
    RunFrames(2);
    EXPECT_EQ(Bought(bought), 1);
    EXPECT_EQ(game().GetGroup(GameMatcher::ShopItem()).count(), 1) << "the later taps and clicks buy nothing";
    EXPECT_EQ(Money(), 40 - price);
    EXPECT_EQ(clockProgressions, 1) << "one pick moves the clock on once";
    EXPECT_FALSE(game().hasItemSkipCount());
    EXPECT_EQ(meta().gameSubState().current, GameSubState::None);
    // The pick is over at once, as the sub-state shows; only the window needs this time to fade.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(ItemPickTest, PricesRiseWithEachCopyAndAnOfferTooDearForTheRunIsNotSold) {
    const Ref<ItemConfig> katana = Item("AttackBoost");
    const int first = katana->basePrice;
    // Each copy already bought adds one tier. With a base of 10 and a tier of 5, the second copy
    // would cost 15 and the run would hold 14.
    const int second = katana->basePrice + katana->pricePerTier;
    Open({katana}, 40);
    Tap(Middle("Offer1"));
    EXPECT_EQ(Money(), 40 - first);
    RunFor(0.6);

    // One short of the second copy's price.
    const int inHand = second - 1;
    Open({katana}, inHand);
    EXPECT_EQ(Offer(1)->price, second);
    EXPECT_EQ(TextOf("Offer1/Price/Amount"), std::to_string(second));
    // The lit stars count the copies bought, while the number of stars shown is the item's cap.
    const Ref<Kelmaro::ItemLevelPanel> stars = Offer(1)->levelView;
    EXPECT_TRUE(stars->gameObject()->activeSelf()) << "a limited item shows its stars";
    EXPECT_EQ(stars->levelStars[0]->sprite, stars->activeSprite) << "one copy bought";
    EXPECT_EQ(stars->levelStars[1]->sprite, stars->inactiveSprite);
    EXPECT_EQ(std::ranges::count_if(stars->levelStars,
                                    [](const Ref<Image>& star) { return star->gameObject()->activeSelf(); }),
              katana->maxAmount);
    EXPECT_EQ(Find<Text>("Pick Screen/Panel/Offer1/Price/Amount")->color, Offer(1)->tooExpensiveLabelColor);
    EXPECT_FALSE(Find("Pick Screen/Panel/Offer2")->activeSelf()) << "one item in the list fills one offer";
    EXPECT_FALSE(Find("Pick Screen/Panel/Offer3")->activeSelf());
    // The first purchase has already moved the clock on, so the refused tap is measured against
    // this count and not against 0.
    const int progressions = clockProgressions;
    Tap(Middle("Offer1"));
    EXPECT_EQ(Bought(katana), 1);
    EXPECT_EQ(Money(), inHand);
    EXPECT_EQ(clockProgressions, progressions);
    EXPECT_EQ(meta().gameSubState().current, GameSubState::ItemPick) << "the window stays open";
}

TEST_F(ItemPickTest, AHealIsOfferedOnlyToAHurtPlayerAndSpareOffersAreHidden) {
    // Health equals the maximum of 100, so the heal does not qualify. It leaves no gap: Armor
    // takes the first button and the other two are hidden.
    player.ReplaceHealth(100);
    Open({Item("Heal"), Item("Armor")}, 40);
    EXPECT_EQ(Offer(1)->itemConfig, Item("Armor"));
    EXPECT_FALSE(Find("Pick Screen/Panel/Offer2")->activeSelf());
    EXPECT_FALSE(Find("Pick Screen/Panel/Offer3")->activeSelf());
    Tap(Middle("Skip Button"));
    RunFor(0.6);

    player.ReplaceHealth(40);
    // Now both qualify, but their order is open, so the test only asks that they differ and later
    // looks for the button with the heal.
    Open({Item("Heal"), Item("Armor")}, 40);
    EXPECT_TRUE(Find("Pick Screen/Panel/Offer2")->activeSelf());
    EXPECT_NE(Offer(1)->itemConfig, Offer(2)->itemConfig);
    EXPECT_FALSE(Find("Pick Screen/Panel/Offer3")->activeSelf());

    // Bought, the heal shows its effect where the hero stands.
    const Ref<GameObject> hero = GameObject::Create("Hero");
    // Away from the origin, so an effect left at a default position would be noticed.
    hero->transform()->position({-3.4f, 4.6f, 0});
    player.ReplaceTransform(hero->transform());
    Tap(Middle(Offer(1)->itemConfig == Item("Heal") ? "Offer1" : "Offer2"));
    RunFrames(1);
    EXPECT_EQ(player.health().value, 40 + 30) << "30 % of the maximum of 100";
    // Finds the effects by their particle systems, taking the parent as the effect's root. Only
    // the beginning of the name is compared, so an ending added to an instance's name does not
    // matter. An effect whose root has two particle systems below it would be listed twice.
    const auto effects = [] {
        std::vector<Ref<GameObject>> shown;
        for (const Ref<ParticleSystem>& particles : FindObjectsOfType<ParticleSystem>()) {
            const Ref<Transform> root = particles->transform()->parent();
            if (root && root->gameObject()->name().starts_with("HealEffect")) {
                shown.push_back(root->gameObject());
            }
        }
        return shown;
    };
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0]->transform()->position(), hero->transform()->position());
    EXPECT_TRUE(effects()[0]->GetComponentInChildren<ParticleSystem>()->isPlaying()) << "a burst of green pluses";
    // Long enough for the burst to end and the effect to leave the scene.
    RunFor(1.5);
    EXPECT_TRUE(effects().empty()) << "the effect goes back to its pool";
}

/// Offers made here: the pick's rules over prices, levels and caps, away from the shipped items' values.
class ItemPickRulesTest : public ItemPickTest {
protected:
    Ref<ItemConfig> Made(std::string name, int basePrice, int maxAmount,
                         Kelmaro::SkillType kind = Kelmaro::SkillType::Armor) {
        // The fixture owns the skill and the item and hands out references to them, so they live
        // until the test ends. Growth of the two vectors moves the pointers and not the objects,
        // so earlier references stay valid.
        auto skill = std::make_unique<Kelmaro::SkillConfig>();
        skill->skillType = kind;
        auto item = std::make_unique<ItemConfig>();
        item->displayName = std::move(name);
        item->skillConfig = Ref<Kelmaro::SkillConfig>(*skill);
        item->basePrice = basePrice;
        // The same tier for every made item: with n copies bought, the price is the base plus 5 x
        // n.
        item->pricePerTier = 5;
        item->maxAmount = maxAmount;
        skills.push_back(std::move(skill));
        items.push_back(std::move(item));
        return Ref<ItemConfig>(*items.back());
    }

    /// The items of the offers now showing, in button order.
    static std::vector<Ref<ItemConfig>> Shown() {
        std::vector<Ref<ItemConfig>> shown;
        for (int i = 1; i <= 3; ++i) {
            // Hidden buttons are left out, so the size of the result is the number of offers on
            // show, and an index into it matches a button only while no earlier button is hidden.
            if (Offer(i)->gameObject()->activeSelf()) {
                shown.push_back(Offer(i)->itemConfig);
            }
        }
        return shown;
    }

    void Skip() {
        // A skip buys nothing, so the same items can be offered again. The wait lets the window
        // close before the next Open.
        Tap(Middle("Skip Button"));
        RunFor(0.6);
    }

    std::vector<std::unique_ptr<Kelmaro::SkillConfig>> skills;
    std::vector<std::unique_ptr<ItemConfig>> items;
};

TEST_F(ItemPickRulesTest, FreeItemsFillInOnlyForMissingPricedOnesAndTheCapHoldsForEveryPricedItem) {
    const Ref<ItemConfig> priced = Made("Priced", 10, 2);
    const Ref<ItemConfig> freeOne = Made("Free One", 0, 0);
    const Ref<ItemConfig> freeTwo = Made("Free Two", 0, 0);
    const Ref<ItemConfig> capless = Made("Never", 10, 0);
    const Ref<ItemConfig> freeHeal = Made("Free Heal", 0, 5, Kelmaro::SkillType::Heal);
    const auto count = [](const std::vector<Ref<ItemConfig>>& shown, const Ref<ItemConfig>& item) {
        return std::ranges::count(shown, item);
    };
    player.ReplaceHealth(100);
    // One draw could come out right by chance, so the rules are checked over six.
    for (int draw = 0; draw < 6; ++draw) {
        SCOPED_TRACE(draw);
        // The priced item stands third in the list, yet has to show up on the first button. The
        // list holds two free items that qualify, just enough for the other two buttons.
        Open({freeOne, capless, priced, freeTwo, freeHeal}, 100);
        const std::vector<Ref<ItemConfig>> shown = Shown();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], priced) << "the one priced item that qualifies comes first, and once";
        EXPECT_EQ(count(shown, freeOne) + count(shown, freeTwo), 2) << "free items fill the rest";
        EXPECT_EQ(count(shown, capless), 0) << "a cap of 0 keeps a priced item out of every offer";
        EXPECT_EQ(count(shown, freeHeal), 0) << "a heal, free or not, waits for a hurt player";
        EXPECT_TRUE(Find("Pick Screen/Panel/Offer2/Free")->activeSelf());
        EXPECT_FALSE(Find("Pick Screen/Panel/Offer2/Price")->activeSelf());
        Skip();
    }

    // Bought as often as its cap allows, an unlimited item is no longer offered either.
    ASSERT_FALSE(priced->limitedAmount);
    // Two copies reach the cap of 2 given above. The list that follows has no free item to fill
    // in, so all three buttons stay hidden.
    game().CreateEntity().AddShopItem(priced);
    game().CreateEntity().AddShopItem(priced);
    Open({priced, capless}, 100);
    EXPECT_TRUE(Shown().empty()) << "nothing qualifies, so every offer is hidden";
    Skip();
}

TEST_F(ItemPickRulesTest, TwoCopiesBoughtRaiseThePriceByTwoTiersAndSkipsAreCounted) {
    const Ref<ItemConfig> ten = Made("Ten", 10, 9);
    // Copies given directly, so the first Open already meets an item at its third price.
    game().CreateEntity().AddShopItem(ten);
    game().CreateEntity().AddShopItem(ten);
    Open({ten}, 100);
    EXPECT_EQ(Offer(1)->price, 20) << "10 + 2 x 5";
    EXPECT_EQ(TextOf("Offer1/Price/Amount"), "20");
    Skip();
    Open({ten}, 100);
    Skip();
    // The count of skips runs on from one pick to the next, and each skip moves the clock on once.
    EXPECT_EQ(game().itemSkipCount().value, 2);
    EXPECT_EQ(clockProgressions, 2);
}

TEST_F(ItemPickRulesTest, TheThirdOfferIsOneTheRunCanPayForWheneverThereIsOne) {
    const Ref<ItemConfig> cheap = Made("Cheap", 5, 9);
    const std::vector<Ref<ItemConfig>> offers = {Made("Dear A", 50, 9), Made("Dear B", 50, 9), Made("Dear C", 50, 9),
                                                 cheap};
    // The affordable item may come up in any of the three places, so several draws are needed to
    // meet the different cases.
    for (int draw = 0; draw < 8; ++draw) {
        SCOPED_TRACE(draw);
        // With 10 in hand, only the item at 5 is in reach; those at 50 are not.
        Open(offers, 10);
        const std::vector<Ref<ItemConfig>> shown = Shown();
        // Two offers are allowed. When the cheap item is among the first two, nothing affordable
        // is left for the third button and it may stay hidden.
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(std::ranges::count(shown, cheap), 1) << "the one item in reach is always on show";
        if (shown.size() == 3) {
            EXPECT_EQ(shown[2], cheap) << "drawn last, when the first two left it";
        }
        for (int i = 1; i <= static_cast<int>(shown.size()); ++i) {
            // The colour follows from the money in hand and is checked for each button, so a dear
            // offer next to the cheap one must keep its own.
            const Color expected =
                Offer(i)->itemConfig == cheap ? Offer(i)->normalPriceLabelColor : Offer(i)->tooExpensiveLabelColor;
            EXPECT_EQ(Find<Text>(fmt::format("Pick Screen/Panel/Offer{}/Price/Amount", i))->color, expected);
        }
        Skip();
    }
}

TEST_F(ItemPickTest, ARerollUsesAFreeOneFirstThenMoneyAndASkipDropsItsPendingShow) {
    // Money for exactly two rerolls, 6, and one free one on top. The three taps leave 6, then 3,
    // then 0, and the paid two add up to the expenses.
    Open({Item("AttackBoost"), Item("Armor"), Item("Evasion"), Item("LifeSteal")}, 2 * RerollPrice, 1);
    EXPECT_EQ(TextOf("Reroll Button/Price"), "FREE");
    EXPECT_FALSE(Find("Pick Screen/Panel/Reroll Button/Coin")->activeSelf());

    Tap(Middle("Reroll Button"));
    EXPECT_EQ(game().freeRerollsRemaining().value, 0);
    EXPECT_EQ(Money(), 2 * RerollPrice) << "the free reroll is used even though the run could pay";
    EXPECT_EQ(meta().roundRerollExpenses().values.at(ResourceType::GameCurrency), 0);
    EXPECT_EQ(TextOf("Reroll Button/Price"), std::to_string(RerollPrice));
    EXPECT_TRUE(Find("Pick Screen/Panel/Reroll Button/Coin")->activeSelf());
    // Gives the new offers time to appear, so the next tap meets a window that is open again.
    RunFor(0.5);

    // No wait between these two: the second tap comes while the show of the first is still
    // pending, and both are paid for.
    Tap(Middle("Reroll Button"));
    Tap(Middle("Reroll Button"));
    EXPECT_EQ(Money(), 0) << "exactly the price in hand still pays for a reroll";
    EXPECT_EQ(meta().roundRerollExpenses().values.at(ResourceType::GameCurrency), 2 * RerollPrice);
    // Free and paid rerolls count alike.
    EXPECT_EQ(game().rerollCount().value, 3);
    EXPECT_EQ(clockProgressions, 0) << "a reroll does not end the pick";

    // The last reroll's show is still waiting when the skip comes.
    Tap(Middle("Skip Button"));
    // Longer than the 0.5 s after which a rerolled window was in use above, so a show that had not
    // been dropped would have reopened the window by now.
    RunFor(0.8);
    EXPECT_EQ(clockProgressions, 1);
    EXPECT_EQ(game().itemSkipCount().value, 1);
    EXPECT_EQ(meta().gameSubState().current, GameSubState::None) << "the dropped show does not reopen the pick";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(Find<CanvasGroup>("Pick Screen")->interactable);
}

TEST_F(ItemPickTest, TheNextRunOpensThePickAgainWithNothingBoughtOrCounted) {
    const Ref<ItemConfig> katana = Item("AttackBoost");
    // The first run ends with a reroll and a purchase behind it, so there is something that could
    // leak into the second.
    Open({katana}, 40, 1);
    Tap(Middle("Reroll Button"));
    RunFor(0.5);
    Tap(Middle("Offer1"));
    RunFor(0.6);
    ASSERT_EQ(Bought(katana), 1);

    // Back to the menu: the run's Game context goes, and the next run starts afresh.
    meta().ReplaceGameState(GameState::MainMenu, GameState::Gameplay);
    // The game handles the return to the menu while the run's entities still exist; only then are
    // they removed.
    RunFrames(1);
    game().Reset();
    // The reset has ended the old player's entity, so the fixture's handle has to be given a new
    // one.
    player = game().CreateEntity();
    player.isPlayer(true);
    player.AddMaxHealth(100);
    player.AddHealth(50);
    meta().ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    RunFor(0.1);
    EXPECT_FALSE(game().hasRerollCount());
    EXPECT_FALSE(game().hasItemSkipCount());

    // The watch from the set-up carries on over the reset, so the second run is measured from the
    // count reached so far.
    const int progressions = clockProgressions;
    Open({katana}, 40);
    EXPECT_EQ(Offer(1)->price, katana->basePrice) << "the item is back at level 0";
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Tap(Middle("Skip Button"));
    EXPECT_EQ(game().itemSkipCount().value, 1);
    EXPECT_EQ(clockProgressions, progressions + 1) << "the buttons work in the second run too";
}

/// Every item file that ships, by its name in Config/Items.
std::vector<std::string> ShippedItemNames(const std::filesystem::path& content) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(content / "Config/Items")) {
        names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no fixed order; sorting makes every run visit the items in the same
    // one.
    std::ranges::sort(names);
    return names;
}

/// The first "N%" of a text, or -1 when it has none.
int FirstPercent(const std::string& text) {
    const size_t percent = text.find('%');
    if (percent == std::string::npos) {
        return -1;
    }
    size_t digits = percent;
    // Walks back from the sign over the digits right before it: "Heals 30% more" gives 30, and
    // "12.5%" would give 5. A sign with no digit before it gives -1, even if a later one has a
    // number. The cast is needed because isdigit is undefined for negative values, which bytes of
    // non-ASCII text can be.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1])) != 0) {
        --digits;
    }
    return digits == percent ? -1 : std::stoi(text.substr(digits, percent - digits));
}

TEST_F(ItemPickTest, EveryShippedItemHasAPictureAPriceAndADescriptionThatGivesItsOwnNumber) {
    using Kelmaro::SkillType;
    // Kinds whose bonus is a share, which the description states in percent; the others add whole shots,
    // shurikens or critical factors, which are rounded half to even, so only a whole bonus does what it says.
    const std::set<SkillType> shares = {SkillType::Heal,      SkillType::MaxHealth,     SkillType::AttackBoost,
                                        SkillType::Evasion,   SkillType::Armor,         SkillType::CritDamageChance,
                                        SkillType::LifeSteal, SkillType::BiggerShuriken};
    std::set<SkillType> kinds;
    const std::vector<std::string> names = ShippedItemNames(content.path());
    // Without a lower bound, an empty folder would let the loops below pass with nothing checked.
    EXPECT_GE(names.size(), 14u);
    for (const std::string& file : names) {
        SCOPED_TRACE(file);
        const Ref<ItemConfig> item = Item(file);
        ASSERT_TRUE(item->skillConfig);
        const Kelmaro::SkillConfig& skill = *item->skillConfig;
        kinds.insert(skill.skillType);
        EXPECT_TRUE(item->sprite);
        EXPECT_FALSE(item->displayName.empty());
        EXPECT_EQ(skill.description, item->itemDescription) << "one text, whichever the offer reads";
        EXPECT_GT(skill.bonus, 0);
        if (shares.contains(skill.skillType)) {
            // A bonus such as 0.3 has no exact binary form, so the product is rounded; a plain
            // cast could cut 29.99 down to 29.
            EXPECT_EQ(FirstPercent(skill.description), static_cast<int>(std::lround(skill.bonus * 100)))
                << skill.description;
        } else {
            EXPECT_EQ(skill.bonus, std::round(skill.bonus)) << "a share of a shot rounds away";
        }
        EXPECT_GE(item->basePrice, 0);
        EXPECT_GE(item->pricePerTier, 0);
        // A priced item with a cap of 0 is never offered, as the rules test shows, so shipping one
        // would be pointless. A free item may have a cap of 0.
        if (item->basePrice > 0) {
            EXPECT_GT(item->maxAmount, 0) << "a first-pass offer needs room for a copy";
        }
        const bool heals = skill.skillType == SkillType::Heal || skill.skillType == SkillType::MaxHealth;
        // Holds in both directions: an item that heals needs the effect, and any other must not
        // have one.
        EXPECT_EQ(static_cast<bool>(skill.skillSourceEffect), heals)
            << "what heals or raises the health shows it at the hero";
    }
    // Walks the kinds by number, so it relies on Heal being the first, AdditionalShuriken the last
    // and no gap between them. A kind added after the last needs this bound moved.
    for (int kind = static_cast<int>(SkillType::Heal); kind <= static_cast<int>(SkillType::AdditionalShuriken);
         ++kind) {
        EXPECT_TRUE(kinds.contains(static_cast<SkillType>(kind))) << "no item of kind " << kind;
    }

    // Each one fills an offer without a clipped or shrunken-away text.
    for (const std::string& file : names) {
        SCOPED_TRACE(file);
        // Alone in the list, the item stands on the first button. The player is still at 50 of 100
        // health, so heals qualify too.
        Open({Item(file)}, 100);
        for (const char* text : {"Offer1/Name", "Offer1/Description", "Offer1/Price/Amount"}) {
            const Ref<Text> label = Find<Text>("Pick Screen/Panel/" + std::string(text));
            EXPECT_FALSE(label->layout().overflows()) << text;
            // The text may shrink to fit, so not overflowing is not enough; it must also stay at
            // 34 or larger.
            EXPECT_GE(label->layout().fontSize(), 34) << text;
        }
        EXPECT_EQ(Offer(1)->levelView->gameObject()->activeSelf(), Item(file)->limitedAmount);
        Tap(Middle("Skip Button"));
        RunFor(0.6);
    }
    const Ref<Text> description = Find<Text>("Pick Screen/Panel/Offer1/Description");
    // Proves that the overflow check can fail: three words of forty wide letters cannot fit, so
    // the passes above mean something.
    description->text(std::string(40, 'W') + " " + std::string(40, 'W') + " " + std::string(40, 'W'));
    EXPECT_TRUE(description->layout().overflows()) << "the measure would see a text too long for its offer";

    // Goes into the test's copy of the content, after the names were listed, so the loops above do
    // not meet it. The stream is a temporary and closes at the end of the statement, so the file
    // is complete when it is loaded.
    std::ofstream(content.path() / "Config/Items/Plain.json")
        << R"({"type": "ItemConfig", "skillConfig": {"type": "SkillConfig", "skillType": "MaxHealth"}})";
    try {
        Item("Plain");
        // Reached only when the load did not throw.
        ADD_FAILURE() << "a plain skill on a MaxHealth item was accepted";
    } catch (const std::exception& error) {
        // The message must name both the file and the field, so that whoever edits an item can
        // find the mistake.
        EXPECT_THAT(error.what(), testing::HasSubstr("Config/Items/Plain.json"));
        EXPECT_THAT(error.what(), testing::HasSubstr("skillConfig"));
    }
}

TEST_F(ItemPickTest, APickOfTheShippedItemsIsNeverEmptyEvenWithNoMoneyAndEveryPricedItemAtItsCap) {
    const Ref<GameObject> hero = GameObject::Create("Hero");
    // Taking an item that heals or raises the health shows an effect at the hero, so the player
    // needs a place in the scene.
    player.ReplaceTransform(hero->transform());
    player.ReplaceHealth(100);
    std::vector<Ref<ItemConfig>> all;
    std::vector<Ref<ItemConfig>> alwaysFree;
    for (const std::string& name : ShippedItemNames(content.path())) {
        all.push_back(Item(name));
        // Both numbers must be 0. With a base of 0 and a tier of 5, the first copy would be free
        // but the second would cost 5.
        if (all.back()->basePrice == 0 && all.back()->pricePerTier == 0) {
            alwaysFree.push_back(all.back());
        }
    }
    const auto shown = [] {
        std::vector<Ref<ItemConfig>> items;
        for (int i = 1; i <= 3; ++i) {
            if (Offer(i)->gameObject()->activeSelf()) {
                items.push_back(Offer(i)->itemConfig);
            }
        }
        return items;
    };

    for (int draw = 0; draw < 4; ++draw) {
        SCOPED_TRACE(draw);
        // Every shipped item with no money at all. The skip buys nothing, so each draw starts from
        // the same state.
        Open(all, 0);
        ASSERT_EQ(shown().size(), 3u);
        EXPECT_EQ(Offer(3)->price, 0) << "with no money the last offer is one to take for nothing";
        Tap(Middle("Skip Button"));
        RunFor(0.6);
    }

    // What is left once every priced item has been bought as often as its cap allows, to a player at full health.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Only the items that stay free are put in the list, which stands for a run in which all
        // the others are used up.
        Open(alwaysFree, 0);
        const std::vector<Ref<ItemConfig>> items = shown();
        ASSERT_EQ(items.size(), 3u);
        // Each pair is compared, since the first and the last could be the same even when both
        // differ from the middle one.
        EXPECT_TRUE(items[0] != items[1] && items[1] != items[2] && items[0] != items[2]) << "three different ones";
        Tap(Middle("Offer1"));
        RunFor(0.6);
        // A taken item may have healed the player or raised the maximum, so the health is set to
        // the maximum as it now stands, and the next round again starts with an unhurt player.
        player.ReplaceHealth(player.maxHealth().value);
    }
    // The skipped draws above left no purchase behind, so the three rounds account for the whole
    // count.
    EXPECT_EQ(game().GetGroup(GameMatcher::ShopItem()).count(), 3) << "each of them was taken";
}

/// The same window drawn for real on a phone-shaped screen.
class ItemPickPictureTest : public PictureTest<ItemPickTest> {
protected:
    ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }
};

TEST_F(ItemPickPictureTest, TheWindowShowsThreeWholeOffersAndItsButtons) {
    // Hurt, so that the heal qualifies and the list of three fills all three buttons.
    player.ReplaceHealth(40);
    const Ref<ItemConfig> shield = Item("Armor");
    // One copy is already bought, so the picture also holds an offer that is past its first copy.
    game().CreateEntity().AddShopItem(shield);
    Open({Item("Heal"), shield, Item("MaxHealth")}, 20, 0);
    RunFrames(2);
    Capture("ItemPick");
    for (int i = 1; i <= 3; ++i) {
        const Ref<Text> name = Find<Text>(fmt::format("Pick Screen/Panel/Offer{}/Name", i));
        EXPECT_GE(name->layout().fontSize(), 34) << "names keep a readable size";
        const Ref<Text> description = Find<Text>(fmt::format("Pick Screen/Panel/Offer{}/Description", i));
        EXPECT_FALSE(description->text().empty());
        EXPECT_GE(description->layout().fontSize(), 34);
        EXPECT_FALSE(name->layout().overflows()) << "no name is clipped";
        EXPECT_FALSE(description->layout().overflows()) << "no description is clipped";
    }

    // Free offers say so where the price would stand.
    Tap(Middle("Skip Button"));
    RunFor(0.6);
    // Three items that cost nothing, with no money in hand: the same window without a price on any
    // button.
    Open({Item("GreenTea"), Item("LuckyClover"), Item("HeartLocket")}, 0, 0);
    RunFrames(2);
    Capture("ItemPick-Free");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Find(fmt::format("Pick Screen/Panel/Offer{}/Free", i))->activeSelf());
        EXPECT_FALSE(Find(fmt::format("Pick Screen/Panel/Offer{}/Price", i))->activeSelf());
    }
}

} // namespace
