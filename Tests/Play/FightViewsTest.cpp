/*
 * Plays the fight in a booted game and checks what its views show. Each test takes its characters
 * from the object pool, then writes components, request entities or a new combat clock into the
 * contexts, lets frames run so that the systems and views react, and reads back fills, texts,
 * positions and active flags. The order matters throughout: content is edited before the boot, and
 * a change shows after a frame has run. Pooled objects outlive their entities, so an entity is
 * fetched anew from its object after each spawn. The picture tests use the same fixture on a
 * phone-shaped screen, where they also measure sizes and gaps.
 */
#include "Tests/Play/PictureTest.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Rendering/Viewport.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/Combat/Views/CombatViews.h"
#include "_Game/Sources/Features/Combat/Views/TextPopups.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Health/Views/CharacterHealthViews.h"
#include "_Game/Sources/Features/Health/Views/EnemyLifeViews.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Perks/Components/PerkComponents.h"
#include "_Game/Sources/Features/Player/PlayerSystem.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffectsComponent.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Features/Upgrades/Components/UpgradeComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

using Kelmaro::CombatClockState;
using Kelmaro::GameState;

namespace {

// An enemy body with the shipped enemy views, as every enemy template nests them.
constexpr std::string_view EnemyTemplate = R"({
    "name": "Test Enemy", "layer": "Fight",
    "components": {"GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddEnemyComponent"}]}},
    "children": [
        {"name": "Body", "components": {"SpriteRenderer": {"sprite": "Art/Enemies/Slime.svg", "sortingOrder": 10}}},
        {"name": "Views", "template": "Templates/Fight/EnemyViews.json"}]})";

// The hero with the shipped hero views; its animator knows the run trigger.
constexpr std::string_view HeroTemplate = R"({
    "name": "Test Hero", "layer": "Fight",
    "components": {
        "Animator": {"controller": {"type": "AnimatorController",
            "parameters": [{"name": "Run", "kind": "Trigger"}], "layers": [{"states": [{"name": "Idle"}]}]}},
        "AddHealthComponent": {"health": 10},
        "GameObjectEntity": {"componentProcessors": [{"componentProcessor": "AddPlayerComponent"},
                                                     {"componentProcessor": "AddAnimatorComponent"}]}},
    "children": [
        {"name": "Body", "scale": 1.4,
         "components": {"SpriteRenderer": {"sprite": "Art/Hero/GreenBody.svg", "sortingOrder": 10}}},
        {"name": "Views", "template": "Templates/Fight/PlayerViews.json"}]})";

/// The booted game with a fight of its own: the shipped fight effects in a scene under the core one, and a hero and
/// enemies handed out by the object pool, each with the shipped views nested in it.
class FightViewsTest : public GameTest {
protected:
    // The content is copied and edited before GameTest::SetUp, so that the boot already reads the
    // test's templates and configuration. The fight scene comes after the boot, because its
    // container names the core scene's container as its parent. The camera's orthographic size of
    // 9.6 makes the view 19.2 units high, so on a screen of 1920 design pixels one unit is 100 of
    // them; the size checks further down build on that.
    void SetUp() override {
        UseCopyOfShippedContent();
        Write("Templates/TestEnemy.json", EnemyTemplate);
        Write("Templates/TestHero.json", HeroTemplate);
        Write("Templates/TestEffectIcon.json",
              R"({"name": "Icon", "components": {"SpriteRenderer": {"sprite": "Art/Effects/Dot.svg"}}})");
        UseEnemyConfig();
        UseTestHero();
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        LoadScene(R"([
            {"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": {"Camera": {"orthographicSize": 9.6}}},
            {"name": "Hero Spot", "position": [-3.4, 4.6]},
            {"name": "Combat Effects", "template": "Templates/Fight/CombatEffects.json"}])",
                  "Fight");
        // A frame for the new scene's components before the test's own steps begin.
        RunFrames(1);
    }

    // The folder is made first, since an output stream does not create missing folders and would
    // write nothing. An existing file is replaced whole. The stream is a temporary that closes at
    // the end of its statement, so the text is on disk when the method returns.
    void Write(const std::string& path, std::string_view text) {
        std::filesystem::create_directories((content.path() / path).parent_path());
        std::ofstream(content.path() / path) << text;
    }

    /// The enemies' configuration in force, with an icon template of the test's own and the shipped enemies' size.
    void UseEnemyConfig() {
        // This has to read the shipped file before the next statement overwrites the same path, as
        // the enemies' scale is carried over from it. A file without that key gives a scale of one
        // on each axis.
        const nlohmann::json shipped = nlohmann::json::parse(std::ifstream(content.path() / "Config/EnemyConfig.json"));
        Write("Config/EnemyConfig.json",
              fmt::format(R"({{"type": "EnemyConfig", "coinRewardTemplate": "Templates/Shuriken.json",
            "ammoDropTemplate": "Templates/Shuriken.json", "moneyPerCoin": 5,
            "EffectIconTemplate": "Templates/TestEffectIcon.json", "enemyTemplateScale": {}}})",
                          shipped.value("enemyTemplateScale", nlohmann::json::array({1, 1, 1})).dump()));
        const std::filesystem::path path = content.path() / "Config/DefaultConfiguration.json";
        nlohmann::json configuration = nlohmann::json::parse(std::ifstream(path));
        // A reference into the document, not a copy, so that the entry added below is part of what
        // gets written back.
        auto& configs = configuration["configs"];
        // The configuration is listed just once: when the shipped list already names it, the list
        // stays as it is and the file written above is the one in force.
        if (std::ranges::find(configs, "Config/EnemyConfig.json") == configs.end()) {
            configs.push_back("Config/EnemyConfig.json");
        }
        std::ofstream(path) << configuration.dump(2);
    }

    /// The run's spawn hands out the test's hero, which arrives with a health of 10 from its progress.
    void UseTestHero() {
        // Reads a configuration, changes it in memory and writes it back to the same path, so that
        // the keys that the change leaves alone keep their shipped values. The reading stream is
        // gone by the end of its statement, before the file is opened for writing.
        const auto edit = [this](const std::string& file, const auto& change) {
            const std::filesystem::path path = content.path() / file;
            nlohmann::json config = nlohmann::json::parse(std::ifstream(path));
            change(config);
            std::ofstream(path) << config.dump(2);
        };
        // The player's template is swapped in the configuration, so the run's own spawn produces
        // the test hero and no test has to spawn one by hand.
        edit("Config/PlayerConfig.json",
             [](nlohmann::json& config) { config["template"] = "Templates/TestHero.json"; });
        edit("Config/CharacterProgressionConfig.json", [](nlohmann::json& config) { config["basicHealth"] = 10; });
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    static Engine::Container& core() { return Engine::SceneContainer::Of("Core"); }
    // Looked up in the core container at each call, so the tests share the pool that the game
    // itself uses and keep no reference of their own.
    static Kelmaro::Common::IObjectPoolService& pool() { return core().Resolve<Kelmaro::Common::IObjectPoolService>(); }

    // A released object can come back from here for the same template, which the tests on reuse
    // count on. The caller therefore may get an object with a past, and must not take its earlier
    // entity for the present one.
    static Engine::Ref<Engine::GameObject> Spawn(const std::string& templatePath, Engine::Vector3 at) {
        return pool().Create(Engine::Resources::Load<Engine::GameObject>(templatePath), at);
    }
    // Asks the object for its entity at the time of the call. After a release and a new spawn the
    // same object answers with a different entity, while a handle kept from before is no longer
    // enabled.
    static GameEntity EntityOf(const Engine::Ref<Engine::GameObject>& object) {
        return object->RequireComponent<Kelmaro::GameObjectEntity>()->Entity();
    }
    template <class T>
    static Engine::Ref<T> Part(const Engine::Ref<Engine::GameObject>& object, std::string_view path) {
        // The path is relative to the object, with the child names parted by slashes. A wrong path
        // ends the test with an error that names both the object and the path, instead of a null
        // reference further on.
        const Engine::Ref<Engine::Transform> found = object->transform()->Find(path);
        if (!found) {
            throw Engine::Error("{} has no {}", object->name(), path);
        }
        return found->RequireComponent<T>();
    }
    // Goes through Part with the transform as the component, so a missing child gives the same
    // error.
    static Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& object, std::string_view path) {
        return Part<Engine::Transform>(object, path)->gameObject();
    }

    /// The popup texts now showing over a character: the copies below its views, without the template.
    static std::vector<std::string> Popups(const Engine::Ref<Engine::GameObject>& character) {
        // Inactive texts are not searched for here, so a popup that has gone back to the pool
        // drops out of the list. Texts that are active but empty are passed over as well.
        std::vector<std::string> shown;
        for (const auto& text : character->GetComponentsInChildren<Engine::TextRenderer>()) {
            if (!text->text.empty()) {
                shown.push_back(text->text);
            }
        }
        return shown;
    }

    void EnterState(GameState state) {
        // The state is set between frames; the frame after it is the one in which the systems and
        // views respond, so callers can check right away.
        core().Resolve<Kelmaro::GameStateService>().SetState(state);
        RunFrames(1);
    }

    /// What the level's removal does at the end of a run: the Game context starts afresh.
    void EndRun() {
        // The menu state comes first and gets its frame while the run's entities still exist; then
        // the controller is cleared and the context reset. Entity handles taken before this call
        // are of no use afterwards, so the tests fetch the hero and its entity again.
        EnterState(GameState::MainMenu);
        FindObjectOfType<Kelmaro::GameController>()->Clear();
        game().Reset();
        RunFrames(1);
    }

    /// The hero of a new run, put on the fight strip's player spawn point by the run's own spawn.
    Engine::Ref<Engine::GameObject> StartRun() {
        // A level brings its spawn point along; here the end of a run has taken the last one's entity away.
        if (game().GetGroup(GameMatcher::SpawnPoint()).count() == 0) {
            // Made just when there is no spawn point yet, so that a context which still has one
            // does not end up with two places for the player.
            const GameEntity spot = game().CreateEntity();
            spot.ReplaceTransform(Find("Hero Spot")->transform());
            spot.ReplaceSpawnPoint(Kelmaro::CharacterType::Player);
        }
        // Entering play is what makes the run spawn its player; the position comes from the spawn
        // point prepared above.
        EnterState(GameState::Gameplay);
        RunFrames(1); // the arriving player is given the health of its progress first
        const GameEntity player = game().playerEntity();
        // An exception and not an ASSERT, because the fatal assertions of GoogleTest can be used
        // only in functions that return void, and this one returns the hero.
        if (!player.isEnabled() || !player.hasGameObject()) {
            throw Engine::Error("The run spawned no hero.");
        }
        return player.gameObject().instance;
    }

    static Kelmaro::PlayerSystem& PlayerFeature() {
        // The feature is found by its type among the pipeline's members, whatever its place in the
        // order. The reference returned belongs to the pipeline; the caller switches the feature
        // off and on but does not own it.
        for (const auto& member : core().Resolve<Kelmaro::VariableStepSystems>().members()) {
            if (auto* player = dynamic_cast<Kelmaro::PlayerSystem*>(member.get())) {
                return *player;
            }
        }
        throw Engine::Error("The pipeline has no player feature.");
    }

    // Takes a path below the fight HUD, such as "Player Armor/Number", and looks the text up anew
    // at each call, so it reads what is on the screen now.
    static std::string Screen(std::string_view path) {
        return Find<Engine::Text>(fmt::format("Combat Effects/Fight Hud/{}", path))->text();
    }
};

// The fill and the trail are two images that get the same target: the fill takes it in the next
// frame, the trail slides there over TrailSeconds. Checking both one frame after the hit tells
// them apart.
TEST_F(FightViewsTest, TheEnemyBarJumpsToTheNewHealthAndItsTrailFollowsOverATenthsOfASecond) {
    const Engine::Ref<Engine::GameObject> enemy = Spawn("Templates/TestEnemy.json", {0.8f, 4.6f, 0});
    const Engine::Ref<Engine::Image> fill = Part<Engine::Image>(enemy, "Views/Health Bar/Fill");
    const Engine::Ref<Engine::Image> trail = Part<Engine::Image>(enemy, "Views/Health Bar/Trail");
    const Engine::Ref<Engine::Text> number = Part<Engine::Text>(enemy, "Views/Health Bar/Number");
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    EXPECT_EQ(number->text(), "1") << "a new bar is full before the health is known";

    const GameEntity entity = EntityOf(enemy);
    entity.ReplaceMaxHealth(10);
    entity.ReplaceHealth(10);
    // Half a second lets the trail come to rest at full health, so that its movement after the hit
    // starts from a known place.
    RunFor(0.5);
    entity.ReplaceHealth(6);
    RunFrames(1);
    // Six of ten gives 0.6.
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.6f);
    EXPECT_EQ(number->text(), "6");
    EXPECT_GT(trail->fillAmount, 0.6f) << "the trail starts where it stood";
    EXPECT_LE(trail->fillAmount, 1.0f);
    // The small extra time covers the last frame's length, as the slide need not end exactly on a
    // frame.
    RunFor(Kelmaro::EnemyHealthBar::TrailSeconds + 0.05);
    EXPECT_FLOAT_EQ(trail->fillAmount, 0.6f);

    struct Row {
        int health;
        float fill;
    };
    // The fill is held between zero and one: 12 of 10 would be 1.2 and shows as 1, and -3 of 10
    // shows as 0. The last row, 3 of 10, checks that the bar comes back to 0.3 after it has been
    // empty.
    for (const Row row : {Row{12, 1.0f}, Row{0, 0.0f}, Row{-3, 0.0f}, Row{3, 0.3f}}) {
        entity.ReplaceHealth(row.health);
        RunFrames(1);
        EXPECT_FLOAT_EQ(fill->fillAmount, row.fill) << row.health;
    }
}

// Covers both ways of having no armour: an entity that never got the component, and one whose
// armour has dropped to zero. The label has to be hidden in each case.
TEST_F(FightViewsTest, TheArmourLabelShowsOnlyWhileThereIsArmour) {
    const Engine::Ref<Engine::GameObject> enemy = Spawn("Templates/TestEnemy.json", {0.8f, 4.6f, 0});
    const Engine::Ref<Engine::GameObject> label = Child(enemy, "Views/Armor");
    EXPECT_FALSE(label->activeSelf()) << "no armour, no label";

    const GameEntity entity = EntityOf(enemy);
    entity.ReplaceArmor(3);
    RunFrames(1);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(Part<Engine::Text>(enemy, "Views/Armor/Number")->text(), "3");
    entity.ReplaceArmor(0);
    RunFrames(1);
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(FightViewsTest, EachEnemyShowsOneIconForEachKindOfItsOwnStatusEffects) {
    Kelmaro::StatusEffectConfig burn;
    burn.icon = Engine::Resources::Load<Engine::Sprite>("Art/Effects/StatusBurn.svg");
    Kelmaro::StatusEffectConfig poison;
    poison.icon = Engine::Resources::Load<Engine::Sprite>("Art/Effects/StatusPoison.svg");
    const Engine::Ref<Engine::GameObject> first = Spawn("Templates/TestEnemy.json", {0.8f, 4.6f, 0});
    const Engine::Ref<Engine::GameObject> second = Spawn("Templates/TestEnemy.json", {2.4f, 4.6f, 0});
    RunFrames(1);

    // Three entries of two kinds: the two burns share one icon, so the first enemy shows burn and
    // then poison, in the order in which the kinds first appear. The second enemy holds a
    // different list, so icons that leaked from one enemy to the other would show up here.
    EntityOf(first).ReplaceStatusEffects({{burn, 0}, {burn, 1}, {poison, 0}});
    EntityOf(second).ReplaceStatusEffects({{poison, 0}});
    RunFrames(1);
    // The icons themselves are game objects from the icon template, so they are compared by the
    // sprite that each one carries.
    const auto icons = [](const Engine::Ref<Engine::GameObject>& enemy) {
        std::vector<Engine::Ref<Engine::Sprite>> sprites;
        for (const auto& icon : Part<Kelmaro::EnemyEffectsView>(enemy, "Views/Effects")->currentIcons()) {
            sprites.push_back(icon->RequireComponent<Engine::SpriteRenderer>()->sprite);
        }
        return sprites;
    };
    EXPECT_THAT(icons(first), testing::ElementsAre(burn.icon, poison.icon));
    EXPECT_THAT(icons(second), testing::ElementsAre(poison.icon));

    // The component stays on the entity with an empty list, so the view has to treat an empty list
    // as no effects and cannot wait for a removal.
    EntityOf(first).ReplaceStatusEffects({});
    RunFrames(1);
    EXPECT_THAT(icons(first), testing::IsEmpty()) << "the icons go back when the effects end";
    EXPECT_THAT(icons(second), testing::SizeIs(1));
}

// Follows one pooled object through its whole life: hidden, appearing in smoke, killed, released,
// and handed out again with a new entity. The waits are built from the behaviours' own durations,
// so a change to those carries over to the test.
TEST_F(FightViewsTest, AnEnemyAppearsAMomentAfterItsSpawnAndAKilledOneRisesAsAGhostAndGoesBackToThePool) {
    const Engine::Ref<Engine::GameObject> enemy = Spawn("Templates/TestEnemy.json", {0.8f, 4.6f, 0});
    const Engine::Ref<Engine::GameObject> body = Child(enemy, "Body");
    const Engine::Ref<Engine::GameObject> ghost = Child(enemy, "Views/Death/Ghost");
    EXPECT_FALSE(body->activeSelf()) << "hidden until the smoke";
    RunFor(Kelmaro::EnemySpawnBehaviour::SpawnDelay + 0.05);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(Child(enemy, "Views/Spawn Smoke/Puff")->activeSelf());
    EXPECT_FALSE(ghost->activeSelf());
    const auto puff = Part<Engine::SpriteRenderer>(enemy, "Views/Spawn Smoke/Puff");
    RunFor(0.25);
    EXPECT_GT(puff->color.a, 0);
    EXPECT_LT(puff->color.a, 1) << "the smoke fades";
    // A quarter of a second of the smoke has already passed, so waiting one full duration more is
    // sure to go past its end.
    RunFor(Part<Kelmaro::EnemySpawnAnimationWidget>(enemy, "Views/Spawn Smoke")->animationDuration);
    EXPECT_FALSE(puff->gameObject()->activeSelf()) << "and is put away";

    const GameEntity killed = EntityOf(enemy);
    // The flag alone starts the death: the body, shadow and bar go in the next frame, while the
    // object itself stays active to carry the ghost until the release.
    killed.isKilled(true);
    RunFrames(1);
    EXPECT_FALSE(body->activeSelf()) << "gone at once";
    EXPECT_FALSE(Child(enemy, "Views/Shadow")->activeSelf());
    EXPECT_FALSE(Child(enemy, "Views/Health Bar")->activeSelf());
    EXPECT_TRUE(ghost->activeSelf());

    const auto widget = Part<Kelmaro::EnemyDeathAnimationWidget>(enemy, "Views/Death");
    // Halfway through the animation both the height and the alpha must lie strictly between their
    // end values, which shows movement and not a jump.
    RunFor(widget->animationDuration / 2);
    const float y = ghost->transform()->localPosition().y;
    const float alpha = ghost->RequireComponent<Engine::SpriteRenderer>()->color.a;
    EXPECT_GT(y, widget->ghostStartY) << "rising";
    EXPECT_LT(y, widget->ghostFlyHeight);
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1) << "fading";

    // Half the animation has run since the kill, so this stops about a tenth of a second before
    // the release, and the 0.2 after it ends about a tenth past it. The sum works as long as
    // ReleaseDelay is longer than half the animation plus that tenth.
    RunFor(Kelmaro::EnemyDeathBehavior::ReleaseDelay - widget->animationDuration / 2 - 0.1);
    EXPECT_TRUE(enemy->activeSelf()) << "still out just before the release";
    RunFor(0.2);
    EXPECT_FALSE(enemy->activeSelf()) << "back in the pool";
    // The handle from before the release still exists as a value but reports that its entity is
    // gone.
    EXPECT_FALSE(killed.isEnabled());

    const Engine::Ref<Engine::GameObject> again = Spawn("Templates/TestEnemy.json", {2.4f, 4.6f, 0});
    // Fatal on purpose: the checks below speak about the parts found on the first object, and mean
    // nothing if the pool gave out another one.
    ASSERT_EQ(again, enemy) << "the pool reuses the object";
    EXPECT_FALSE(ghost->activeSelf()) << "the death animation has reset itself";
    RunFor(Kelmaro::EnemySpawnBehaviour::SpawnDelay + 0.05);
    EXPECT_TRUE(body->activeSelf());
    EntityOf(again).ReplaceMaxHealth(8);
    RunFrames(1); // a new enemy's health is first scaled by the perks, which fills it
    // Four of eight gives the 0.5 checked below. A view still tied to the dead enemy's entity
    // would not move with this change.
    EntityOf(again).ReplaceHealth(4);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Part<Engine::Image>(again, "Views/Health Bar/Fill")->fillAmount, 0.5f)
        << "the reused enemy's views follow its new entity";
}

TEST_F(FightViewsTest, AReleaseStillPendingFromAnEarlierDeathNeverTakesBackTheEnemyThatReusesTheObject) {
    const Engine::Ref<Engine::GameObject> enemy = Spawn("Templates/TestEnemy.json", {0.8f, 4.6f, 0});
    RunFrames(1);
    EntityOf(enemy).isKilled(true);
    // One second into the death the delayed release has not come due yet, provided that
    // ReleaseDelay is longer than this; without that the test would have no pending release to
    // look at.
    RunFor(1);
    pool().Destroy(enemy); // the wave's end takes every enemy back early
    const Engine::Ref<Engine::GameObject> again = Spawn("Templates/TestEnemy.json", {2.4f, 4.6f, 0});
    ASSERT_EQ(again, enemy);
    // Counted from the kill, this reaches one second beyond the moment at which the first death's
    // release was due, so a release that was not called off would have taken the object by now.
    RunFor(Kelmaro::EnemyDeathBehavior::ReleaseDelay);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_TRUE(EntityOf(again).isEnabled());
}

TEST_F(FightViewsTest, ThePlayersScreenViewsFollowItsHealthAndTheWarningPlaysAtOrBelowAThird) {
    const Engine::Ref<Engine::GameObject> hero = StartRun();
    const GameEntity player = EntityOf(hero);
    ASSERT_TRUE(player.isPlayer());
    const Engine::Ref<Engine::Image> screenFill =
        Find<Engine::Image>("Combat Effects/Fight Hud/Player Health Bar/Fill");
    const Engine::Ref<Engine::TweenAnimation> warning =
        Find<Engine::TweenAnimation>("Combat Effects/Fight Hud/Player Health Bar");
    EXPECT_FLOAT_EQ(screenFill->fillAmount, 1);
    EXPECT_EQ(Screen("Player Health Bar/Hint"), "10/10");
    EXPECT_EQ(Screen("Player Health/Number"), "10");
    EXPECT_EQ(Screen("Damage Taken/Number"), "0/10");

    struct Row {
        int health;
        float fill;
        bool warns;
    };
    // A third of ten is about 3.33, so 4 is still quiet and 3 warns. The rows go up and down
    // across that line: 7 has to stop the warning that 3 began, and 1 has to start it again.
    for (const Row row : {Row{4, 0.4f, false}, Row{3, 0.3f, true}, Row{7, 0.7f, false}, Row{1, 0.1f, true}}) {
        player.ReplaceHealth(row.health);
        RunFrames(1);
        EXPECT_FLOAT_EQ(screenFill->fillAmount, row.fill) << row.health;
        EXPECT_EQ(Screen("Player Health Bar/Hint"), fmt::format("{}/10", row.health));
        EXPECT_EQ(Screen("Player Health/Number"), std::to_string(row.health));
        // The loss counted from the greatest health: at a health of 4 the text is "6/10".
        EXPECT_EQ(Screen("Damage Taken/Number"), fmt::format("{}/10", 10 - row.health)) << "the damage taken";
        EXPECT_EQ(warning->IsPlaying(), row.warns) << row.health;
        EXPECT_FLOAT_EQ(Part<Engine::Image>(hero, "Views/Health Bar/Fill")->fillAmount, row.fill);
    }

    player.ReplaceArmor(2);
    RunFrames(1);
    EXPECT_EQ(Screen("Player Armor/Number"), "2");
}

TEST_F(FightViewsTest, AfterARevive_EveryHealthViewShowsFullHealth) {
    const Engine::Ref<Engine::GameObject> hero = StartRun();
    const GameEntity player = EntityOf(hero);
    // Two of ten is below a third, so the warning is on before the death, and the last check of
    // the test shows that the revive turns it off.
    player.ReplaceHealth(2);
    RunFrames(1);
    // The death and the granted revive, as the fight and the revive offer write them: the flag and the health in
    // place, which no health event announces.
    player.isKilled(true);
    RunFrames(1);
    // Makes sure that the death has hidden the bar, as its return below would prove nothing
    // otherwise.
    ASSERT_FALSE(Child(hero, "Views/Health Bar")->activeSelf());
    player.isKilled(false);
    player.isRevive(true);
    // Writes into the component in place instead of calling ReplaceHealth. The views therefore
    // learn of the full health from the revive flag alone.
    player.health().value = player.maxHealth().value;
    RunFrames(2);

    EXPECT_FALSE(player.isRevive()) << "the bar takes the flag off";
    EXPECT_TRUE(Child(hero, "Views/Health Bar")->activeSelf());
    EXPECT_FLOAT_EQ(Part<Engine::Image>(hero, "Views/Health Bar/Fill")->fillAmount, 1);
    EXPECT_EQ(Part<Engine::Text>(hero, "Views/Health Bar/Number")->text(), "10");
    EXPECT_FLOAT_EQ(Find<Engine::Image>("Combat Effects/Fight Hud/Player Health Bar/Fill")->fillAmount, 1);
    EXPECT_EQ(Screen("Player Health Bar/Hint"), "10/10");
    EXPECT_EQ(Screen("Player Health/Number"), "10");
    EXPECT_EQ(Screen("Damage Taken/Number"), "0/10");
    EXPECT_FALSE(Find<Engine::TweenAnimation>("Combat Effects/Fight Hud/Player Health Bar")->IsPlaying());
}

TEST_F(FightViewsTest, TheScreenViewsKeepFollowingThePlayerInLaterRuns) {
    Engine::Ref<Engine::GameObject> hero = StartRun();
    EntityOf(hero).ReplaceHealth(6);
    RunFrames(1);
    EXPECT_EQ(Screen("Damage Taken/Number"), "4/10");

    // The run's number serves as health and armour too, so each run expects values of its own: run
    // 2 shows "8/10" taken and an armour of 2, run 3 shows "7/10" and 3. A text left over from the
    // run before would not match.
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        EndRun();
        EXPECT_EQ(Screen("Damage Taken/Number"), "0/21") << "the menu's placeholder";
        // The reset removes entities, not objects. The old hero is given back by hand here, before
        // the next run asks the pool for one.
        pool().Destroy(hero);
        hero = StartRun();
        const GameEntity player = EntityOf(hero);
        EXPECT_EQ(Screen("Player Health Bar/Hint"), "10/10");
        EXPECT_EQ(Screen("Damage Taken/Number"), "0/10") << "drawn on entering play";

        player.ReplaceHealth(run);
        player.ReplaceArmor(run);
        RunFrames(1);
        EXPECT_EQ(Screen("Damage Taken/Number"), fmt::format("{}/10", 10 - run)) << "and it follows the health";
        EXPECT_EQ(Screen("Player Health Bar/Hint"), fmt::format("{}/10", run));
        EXPECT_EQ(Screen("Player Health/Number"), std::to_string(run));
        EXPECT_EQ(Screen("Player Armor/Number"), std::to_string(run));

        const Engine::Ref<Engine::Animator> animator = hero->RequireComponent<Engine::Animator>();
        // The first argument is the clock's current state and the second the one before it; the
        // views look at the change, so each call has to name a sensible pair.
        game().ReplaceCombatClock(CombatClockState::PlayerRun, CombatClockState::EnemyAttack);
        RunFrames(1);
        // The run is a trigger in the hero template, read here as a flag. That template's animator
        // has one state and no transition, so the trigger is not used up by a change of state.
        EXPECT_TRUE(animator->GetBool("Run")) << "the hero runs between waves";
        game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
        RunFrames(1);
        EXPECT_FALSE(animator->GetBool("Run"));

        const Engine::Ref<Engine::ParticleSystem> burst = Find<Engine::ParticleSystem>("Combat Effects/Skill Burst");
        // Stopped and emptied first, so that a burst seen playing later can come only from the
        // pick that follows.
        burst->Stop();
        burst->Clear();
        // Without an enemy the player's turn would end in the frame that it began; the turn is not looked at here.
        PlayerFeature().DeactivateReactiveSystems();
        game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick);
        RunFrames(1);
        EXPECT_FALSE(burst->isPlaying()) << "the burst waits a moment";
        RunFor(Kelmaro::SkillSelectionParticle::BurstDelay + 0.05);
        EXPECT_TRUE(burst->isPlaying());
        // The feature is shared with the rest of the pipeline and the next pass of the loop starts
        // a new run, so it has to be switched on again before this pass ends.
        PlayerFeature().ActivateReactiveSystems();
    }
}

// Here the player feature stays on, unlike in the test of later runs, so the clock moves on within
// the frame of the pick. The burst must not depend on seeing the player's turn as the current
// state.
TEST_F(FightViewsTest, TheSkillBurstFollowsEveryPickAlsoWhenThePlayersTurnEndsInTheSameFrame) {
    StartRun();
    const Engine::Ref<Engine::ParticleSystem> burst = Find<Engine::ParticleSystem>("Combat Effects/Skill Burst");
    const auto quiet = [&] {
        burst->Stop();
        burst->Clear();
    };
    quiet();
    // The open pick gets a frame of its own, so that there is something for the burst to see being
    // left.
    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    RunFrames(1);
    // No enemy stands on the strip, so the player's turn ends in the frame in which the pick hands it the clock:
    // the frame's one clock event already comes from the turn's end.
    game().ReplaceCombatClock(CombatClockState::PlayerAttack, CombatClockState::ItemPick);
    RunFrames(1);
    // These two checks confirm that the situation under test did arise: neither the turn nor the
    // pick is left in the clock for a view to read after the frame.
    ASSERT_NE(game().combatClock().current, CombatClockState::PlayerAttack) << "the turn is over already";
    ASSERT_NE(game().combatClock().previous, CombatClockState::ItemPick);
    RunFor(Kelmaro::SkillSelectionParticle::BurstDelay + 0.05);
    EXPECT_TRUE(burst->isPlaying()) << "the pick was left all the same";

    // A run that ends while its pick is open leaves nothing behind for the next run's first turn.
    game().ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    RunFrames(1);
    EndRun();
    // Clears the burst of the first half of the test, so that the last check looks at the new run
    // alone.
    quiet();
    StartRun();
    // The new run's clock starts without a pick. A memory of the pick left open in the old run
    // would set off a burst on this change.
    game().ReplaceCombatClock(CombatClockState::PlayerRun, CombatClockState::None);
    RunFrames(1);
    RunFor(Kelmaro::SkillSelectionParticle::BurstDelay + 0.05);
    EXPECT_FALSE(burst->isPlaying());
}

// The attack is changed first and the event that redraws the number sent afterwards. The values
// 10, 21, 33 and 40 all differ, so each step shows that its own event caused the redraw.
TEST_F(FightViewsTest, TheDamageNumberFollowsThePlayersAttackAtEachPurchaseUpgradeAndPerkAlsoInLaterRuns) {
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Damage Hud", "components": {"RectTransform": {}, "Canvas": {}}, "children": [
            {"name": "Player Damage", "components": {"RectTransform": {}, "PlayerDamageWidget": {"text": "./Number"}},
             "children": [{"name": "Number", "components": {"RectTransform": {}, "Text": {"text": "?"}}}]}]}])",
              "Damage Hud");
    RunFrames(1);
    // The text is looked up again at each call, and its starting "?" tells a widget that has drawn
    // nothing from one that has drawn a zero.
    const auto shown = [] { return Find<Engine::Text>("Damage Hud/Player Damage/Number")->text(); };
    EXPECT_EQ(shown(), "?") << "nothing to show before a run";

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const GameEntity player = EntityOf(StartRun());
        EXPECT_EQ(shown(), "10") << "the shipped progress's attack, with no perk, item or upgrade";

        // The component changes but none of the events that the widget follows has happened, so
        // the number has to stay at 10 for now.
        player.ReplaceDamage(21);
        RunFrames(1);
        EXPECT_EQ(shown(), "10") << "the number follows purchases, upgrades and perks, not every frame";
        game().CreateEntity().AddShopItem(Engine::Resources::Load<Kelmaro::ItemConfig>("Config/Items/Armor.json"));
        RunFrames(1);
        EXPECT_EQ(shown(), "21") << "an item bought, one that leaves the attack as it is";

        player.ReplaceDamage(33);
        // The level is replaced by its own value. Nothing changes in the numbers; the replacement
        // itself is the event that the widget answers to. The attack perk below is handled the
        // same way.
        contexts().meta().ReplaceSimpleUpgradeBaseDamage(contexts().meta().simpleUpgradeBaseDamage().level);
        RunFrames(1);
        EXPECT_EQ(shown(), "33") << "the flat upgrade";

        player.ReplaceDamage(40);
        contexts().meta().ReplaceAttackBoostLevel(contexts().meta().attackBoostLevel().value);
        RunFrames(1);
        EXPECT_EQ(shown(), "40") << "the attack perk";
        EndRun();
    }
}

TEST_F(FightViewsTest, PopupsRiseOverTheirOwnCharacterFromThePoolAndGoBack) {
    const Engine::Ref<Engine::GameObject> hero = StartRun();
    const Engine::Ref<Engine::GameObject> enemy = Spawn("Templates/TestEnemy.json", {0.8f, 4.6f, 0});
    const Engine::Ref<Engine::GameObject> other = Spawn("Templates/TestEnemy.json", {2.4f, 4.6f, 0});
    RunFrames(1);

    // A hit is asked for by a fresh entity that holds the target and the amount. The popup views
    // pick the request up within the next frame and compare the target with their own character.
    game().CreateEntity().AddDealDamageRequest(EntityOf(enemy), 4);
    RunFrames(1);
    EXPECT_THAT(Popups(enemy), testing::ElementsAre("4"));
    EXPECT_THAT(Popups(other), testing::IsEmpty()) << "only over the enemy that was hit";
    EXPECT_THAT(Popups(hero), testing::IsEmpty());
    // The same filter as in Popups, but it returns the text components and not their strings, so
    // that the test can later tell whether the very same copy is used again.
    const auto copies = [](const Engine::Ref<Engine::GameObject>& character) {
        std::vector<Engine::Ref<Engine::TextRenderer>> found;
        for (const auto& text : character->GetComponentsInChildren<Engine::TextRenderer>()) {
            if (!text->text.empty()) {
                found.push_back(text);
            }
        }
        return found;
    };
    const Engine::Ref<Engine::TextRenderer> damage = copies(enemy).at(0);
    // The alpha is set to one on the copy of the colour before comparing, because the popup may
    // already be fading.
    EXPECT_EQ(damage->color.WithAlpha(1), Engine::Color::Red());
    RunFor(0.3);
    EXPECT_NEAR(damage->transform()->localPosition().x, 0, 1e-4) << "the first popup rises straight up";
    EXPECT_GT(damage->transform()->localPosition().y, 0.1f) << "rising";
    EXPECT_GT(damage->color.a, 0.5f);

    game().CreateEntity().AddCriticalHitRequest(EntityOf(hero));
    // A miss names no character, which is why it must appear over the player and leave the enemy's
    // list as it was.
    game().CreateEntity().isMissedAttack(true);
    RunFrames(1);
    EXPECT_THAT(Popups(hero), testing::UnorderedElementsAre("CRITICAL HIT!", "MISS"));
    EXPECT_THAT(Popups(enemy), testing::ElementsAre("4")) << "a miss is shown over the player only";

    // Long enough for the popups to finish; after that the list is empty because the copies are
    // inactive, not because their texts were wiped.
    RunFor(1.5);
    EXPECT_THAT(Popups(enemy), testing::IsEmpty()) << "faded and back in the pool";
    EXPECT_THAT(Popups(hero), testing::IsEmpty());
    EXPECT_FALSE(damage->gameObject()->activeInHierarchy());

    // The amount is different this time, so the list would show it if an old popup had stayed.
    // Getting the same component back proves the reuse.
    game().CreateEntity().AddDealDamageRequest(EntityOf(enemy), 2);
    RunFrames(1);
    ASSERT_THAT(copies(enemy), testing::SizeIs(1));
    EXPECT_EQ(copies(enemy).at(0), damage) << "the next popup reuses the copy";
}

TEST_F(FightViewsTest, SuccessivePopupsFanOutToEitherSide) {
    // The angles repeat after six hits. Hits 1 and 2 lean by about -16.7 and 33.3 degrees, hit 3
    // stands straight, hits 4 and 5 repeat the two leans with the signs turned round, and hit 6
    // starts again at zero.
    const float expected[] = {0, -50.0f / 3, 100.0f / 3, 0, 50.0f / 3, -100.0f / 3, 0};
    for (int hit = 0; hit < 7; ++hit) {
        EXPECT_NEAR(Kelmaro::TextPopup::FanAngle(hit), expected[hit], 1e-4) << hit;
    }

    const Engine::Ref<Engine::GameObject> enemy = Spawn("Templates/TestEnemy.json", {0.8f, 4.6f, 0});
    RunFrames(1);
    const auto popup = Part<Kelmaro::DamagePopup>(enemy, "Views/Popups");
    game().CreateEntity().AddDealDamageRequest(EntityOf(enemy), 1);
    RunFrames(1);
    game().CreateEntity().AddDealDamageRequest(EntityOf(enemy), 2);
    RunFrames(1);
    // Most of the way through its time the second popup has moved far enough for its sideways
    // drift to be measured, and it is still active and so still found.
    RunFor(popup->animationTime * 0.8);
    for (const auto& text : enemy->GetComponentsInChildren<Engine::TextRenderer>()) {
        if (text->text == "2") {
            // The second hit has index 1 and an angle of about -16.7 degrees. A negative turn
            // about z is clockwise, so upward movement bends towards positive x.
            EXPECT_GT(text->transform()->localPosition().x, 0.05f) << "turned clockwise, to the right";
        }
    }
}

TEST_F(FightViewsTest, AHealShowsTheRiseOverThePlayerButTheStartingHealthDoesNot) {
    const Engine::Ref<Engine::GameObject> hero = StartRun();
    RunFrames(2);
    EXPECT_THAT(Popups(hero), testing::IsEmpty()) << "no heal at the start of the run";

    const GameEntity player = EntityOf(hero);
    // The steps go from 10 to 5 and then to 8, so the popup must show the rise of 3 and not the
    // new health.
    player.ReplaceHealth(5);
    RunFrames(1);
    EXPECT_THAT(Popups(hero), testing::IsEmpty()) << "a loss is no heal";
    player.ReplaceHealth(8);
    RunFrames(1);
    EXPECT_THAT(Popups(hero), testing::ElementsAre("3"));
    // The template is the source of the colour; the alpha is left out of the comparison because
    // the copy fades.
    const auto heal = Part<Engine::TextRenderer>(hero, "Views/Heal/Heal Text");
    for (const auto& text : hero->GetComponentsInChildren<Engine::TextRenderer>()) {
        if (text->text == "3") {
            EXPECT_EQ(text->color.WithAlpha(1), heal->color.WithAlpha(1)) << "in the template's colour";
        }
    }
}

TEST_F(FightViewsTest, ACriticalHitShakesTheCameraAndLeavesItWhereItWas) {
    const Engine::Ref<Engine::GameObject> hero = StartRun();
    const Engine::Ref<Engine::Transform> camera = Engine::Camera::main()->transform();
    const Engine::Vector3 rest = camera->position();
    // Two hits in one frame start shakes that overlap. If the second took its resting place from a
    // camera already moved by the first, the camera would not return to where it stood.
    game().CreateEntity().AddCriticalHitRequest(EntityOf(hero));
    game().CreateEntity().AddCriticalHitRequest(EntityOf(hero));
    RunFrames(1);
    float furthest = 0;
    // The greatest distance over several frames is kept, since the offset in a single frame may
    // happen to be close to zero.
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames(1);
        furthest = std::max(furthest, glm::length(camera->position() - rest));
    }
    EXPECT_GT(furthest, 0.01f);
    // The bound is the length of an offset of 0.2 on each of the three axes, about 0.346, with a
    // little room for rounding.
    EXPECT_LE(furthest, 0.2f * std::sqrt(3.0f) + 1e-4f);
    RunFor(0.3);
    EXPECT_NEAR(glm::length(camera->position() - rest), 0, 1e-4);
}

} // namespace

namespace {

/// The fight strip drawn for real on a phone-shaped screen. With PLONKY_SCREENSHOTS set to a folder, the picture is
/// also saved there, for people to look at.
class FightStripPicture : public PictureTest<FightViewsTest> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }

    /// The rectangle that a world canvas covers on the screen, in screen pixels.
    static Engine::Rect OnScreen(const Engine::Ref<Engine::GameObject>& piece) {
        // Takes two opposite corners of the rectangle through world space to the screen and builds
        // the result from them. That holds for a canvas that is not turned against the camera; a
        // turned one would need all four corners.
        const Engine::Ref<Engine::RectTransform> rect = piece->transform().As<Engine::RectTransform>();
        const Engine::Rect local = rect->rect();
        const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
        const Engine::Vector3 low = camera->WorldToScreenPoint(rect->TransformPoint({local.x, local.y, 0}));
        const Engine::Vector3 high =
            camera->WorldToScreenPoint(rect->TransformPoint({local.x + local.width, local.y + local.height, 0}));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // Hides the base's method of the same name to add the screen's size, so "FightStrip" is
    // captured as "FightStrip-1080x1920".
    static void Capture(std::string_view name) { PictureTest::Capture(fmt::format("{}-1080x1920", name)); }

    // The comparisons are strict, so rectangles that merely touch do not overlap: with one from 0
    // to 10 and the other starting at 10, the test 10 < 10 fails.
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(FightStripPicture, BarsStandAboveTheHeadsApartFromEachOtherWithTextLargeEnoughToRead) {
    LoadScene(R"([
        {"name": "Backdrop", "position": [0, 6.4], "children": [
            {"name": "Far", "scale": 0.72, "components": {"SpriteRenderer": {
                "sprite": "Art/Backgrounds/PondFar.svg", "sortingOrder": -30}}},
            {"name": "Near", "position": [0, -1.3], "scale": 0.6, "components": {"SpriteRenderer": {
                "sprite": "Art/Backgrounds/PondNear.svg", "sortingOrder": -20}}}]}])",
              "Backdrop");
    const Engine::Ref<Engine::GameObject> hero = StartRun();
    std::vector<Engine::Ref<Engine::GameObject>> enemies;
    for (const float x : {0.8f, 2.4f, 4.0f}) {
        enemies.push_back(Spawn("Templates/TestEnemy.json", {x, 4.6f, 0}));
        // As the wave's spawn hands them out.
        enemies.back()->transform()->localScale(core().Resolve<Kelmaro::EnemyConfig>().enemyTemplateScale);
    }
    RunFor(0.7);
    const GameEntity player = EntityOf(hero);
    player.ReplaceArmor(2);
    player.ReplaceHealth(7);
    const int healths[] = {10, 4, 7};
    for (size_t i = 0; i < enemies.size(); ++i) {
        EntityOf(enemies[i]).ReplaceMaxHealth(10);
        EntityOf(enemies[i]).ReplaceHealth(healths[i]);
    }
    EntityOf(enemies[2]).ReplaceArmor(3);
    RunFor(0.8); // the numbers' jump at a change of greatest health settles
    // One damage popup and one critical hit, on different enemies, and then 0.35 seconds, so that
    // the picture catches both in flight.
    game().CreateEntity().AddDealDamageRequest(EntityOf(enemies[1]), 6);
    game().CreateEntity().AddCriticalHitRequest(EntityOf(enemies[2]));
    RunFor(0.35);
    // The core scene's stand-in for the level screens would cover the fight.
    Find("Menu Canvas")->SetActive(false);
    RunFrames(1);

    Capture("FightStrip");

    // The hero goes into the same list, so the bars of all four characters are compared with one
    // another.
    std::vector<Engine::Ref<Engine::GameObject>> characters = enemies;
    characters.push_back(hero);
    std::vector<Engine::Rect> bars;
    // How many real pixels one design pixel takes up. A screen 1920 high gives 1, one 960 high
    // gives 0.5, so the least sizes below hold for a screen drawn smaller too.
    const float designPixel = static_cast<float>(host->screen().size().y) / 1920;
    for (const auto& character : characters) {
        SCOPED_TRACE(character->name());
        const Engine::Rect bar = OnScreen(Child(character, "Views/Health Bar"));
        const Engine::Ref<Engine::SpriteRenderer> body = Part<Engine::SpriteRenderer>(character, "Body");
        // The head is the top edge of the body's sprite: the bounds are in the sprite's own space,
        // so the point goes through the body's transform, which brings in its scale, and then
        // through the camera. Screen y grows upwards, hence a larger y is higher.
        const Engine::Rect bounds = body->sprite->bounds();
        const Engine::Vector3 top = body->transform()->TransformPoint({0, bounds.y + bounds.height, 0});
        const float head = Engine::Camera::main()->WorldToScreenPoint(top).y;
        EXPECT_GT(bar.y, head) << "the bar is above the head";
        // Each bar is checked against those already placed, which covers every pair once.
        for (const Engine::Rect& other : bars) {
            EXPECT_FALSE(Overlap(bar, other)) << "bars stand apart";
        }
        bars.push_back(bar);
        const Engine::Ref<Engine::Text> number = Part<Engine::Text>(character, "Views/Health Bar/Number");
        const float scale = character->transform()->lossyScale().y * number->transform()->lossyScale().y * 100;
        EXPECT_GE(number->fontSize() * scale, 34 - 1e-3f) << "design pixels on the screen";
        EXPECT_GE(bar.height, 34 * designPixel);
    }
    // Inactive texts are included because the popup templates and copies not in use are inactive,
    // and their size counts as well. The font size divided by PixelsPerUnit is in world units, and
    // 100 design pixels to the unit turns it into design pixels.
    for (const auto& text : hero->GetComponentsInChildren<Engine::TextRenderer>(Engine::Search::IncludeInactive)) {
        EXPECT_GE(text->fontSize * text->transform()->lossyScale().y / Engine::Viewport::PixelsPerUnit * 100, 34)
            << text->name();
    }
    const Engine::Ref<Engine::RectTransform> screenBar =
        Find("Combat Effects/Fight Hud/Player Health Bar")->transform().As<Engine::RectTransform>();
    // The HUD's TransformPoint already yields screen pixels, so the bar's top edge can be compared
    // directly with the ground line, which is a world point and has to go through the camera.
    const float screenBarTop = screenBar->TransformPoint({0, screenBar->rect().y + screenBar->rect().height, 0}).y;
    EXPECT_LT(screenBarTop, Engine::Camera::main()->WorldToScreenPoint({0, 4.6f, 0}).y)
        << "the screen bar stays below the ground line, clear of the characters";

    // The second picture comes after the checks, because the death hides this enemy's bar, which
    // the loop above measures.
    EntityOf(enemies[0]).isKilled(true);
    RunFor(0.5);
    Capture("FightStripDeath");
    EXPECT_TRUE(Child(enemies[0], "Views/Death/Ghost")->activeInHierarchy());
}

// The outermost characters stand closest to the screen's edges, and every sixth popup leans furthest to each side.
TEST_F(FightStripPicture, CriticalHitsOverTheOutermostCharactersStayOnTheScreenWhicheverWayTheyLean) {
    const Engine::Ref<Engine::GameObject> hero = StartRun();
    const Engine::Ref<Engine::GameObject> enemy = Spawn("Templates/TestEnemy.json", {4.0f, 4.6f, 0});
    // The scale matters here because it also widens the popup; the enemy gets the configured one,
    // as in a wave.
    enemy->transform()->localScale(core().Resolve<Kelmaro::EnemyConfig>().enemyTemplateScale);
    RunFrames(1);
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    // The view is 10.8 units wide, from -5.4 to 5.4. The enemy at 4.0 therefore has 1.4 units to
    // the right edge, and the hero at -3.4 has 2 units to the left one.
    const float screenWidth = static_cast<float>(host->screen().size().x);
    const float designPixel = screenWidth / 1080;
    for (const Engine::Ref<Engine::GameObject>& character : {hero, enemy}) {
        SCOPED_TRACE(character->name());
        const auto popup = Part<Kelmaro::CriticalHitPopup>(character, "Views/Critical");
        // Six hits go once through all the leans of the fan, both of the widest included.
        for (int hit = 0; hit < 6; ++hit) {
            SCOPED_TRACE(hit);
            game().CreateEntity().AddCriticalHitRequest(EntityOf(character));
            RunFrames(1);
            // Near the end of its time the popup has travelled almost its whole way, so it stands
            // close to its furthest point while it is still active.
            RunFor(popup->animationTime * 0.95);
            int seen = 0;
            for (const auto& text : character->GetComponentsInChildren<Engine::TextRenderer>()) {
                if (text->text != "CRITICAL HIT!") {
                    continue;
                }
                ++seen;
                // Half the text's width in its own units: the layout measures pixels, and
                // PixelsPerUnit turns them into units. The two ends then go through the text's
                // transform, so that scale and lean are part of the result.
                const float half = text->layout().size().x / Engine::Viewport::PixelsPerUnit / 2;
                const Engine::Vector3 left =
                    camera->WorldToScreenPoint(text->transform()->TransformPoint({-half, 0, 0}));
                const Engine::Vector3 right =
                    camera->WorldToScreenPoint(text->transform()->TransformPoint({half, 0, 0}));
                EXPECT_GE(left.x, 0);
                EXPECT_LE(right.x, screenWidth);
                EXPECT_GE(text->fontSize * text->transform()->lossyScale().y / Engine::Viewport::PixelsPerUnit * 100,
                          34 * designPixel - 1e-3f);
            }
            // Exactly one popup must have been measured. Zero would mean that the checks above
            // never ran, two that the popup of the previous hit was still out.
            EXPECT_EQ(seen, 1);
            // Together with the 0.95 above this makes 1.05 of the animation, so the popup is
            // finished before the next hit is asked for.
            RunFor(popup->animationTime * 0.1);
        }
    }
}

TEST_F(FightStripPicture, TheHudRowHoldsHealthArmourAttackAndDamageTakenSideBySideWithRoomForTheirNumbers) {
    StartRun();
    // Read before the loop below, which overwrites this text with a wider number.
    EXPECT_EQ(Screen("Player Damage/Number"), "10") << "the hero's attack, shown from the start of the run";

    struct Piece {
        std::string_view path;
        std::string_view number;
        std::string_view widest;
    };
    // Each entry gives the piece, the child that holds its text, and the longest text that it has
    // to make room for. The list covers the whole row, so the check for overlap sees all
    // neighbours.
    const Piece row[] = {{"Player Health", "Number", "100"},
                         {"Player Health Bar", "Hint", "100/100"},
                         {"Player Armor", "Number", "99"},
                         {"Player Damage", "Number", "999"},
                         {"Damage Taken", "Number", "100/100"}};
    const float designPixel = static_cast<float>(host->screen().size().x) / 1080;
    std::vector<Engine::Rect> placed;
    for (const Piece& piece : row) {
        SCOPED_TRACE(piece.path);
        const Engine::Ref<Engine::RectTransform> rect =
            Find(fmt::format("Combat Effects/Fight Hud/{}", piece.path))->transform().As<Engine::RectTransform>();
        const Engine::Rect local = rect->rect();
        // No camera is involved: the HUD's points are screen pixels already.
        const Engine::Vector3 low = rect->TransformPoint({local.x, local.y, 0});
        const Engine::Vector3 high = rect->TransformPoint({local.x + local.width, local.y + local.height, 0});
        const Engine::Rect onScreen{low.x, low.y, high.x - low.x, high.y - low.y};
        EXPECT_GE(onScreen.x, 0);
        EXPECT_LE(onScreen.x + onScreen.width, static_cast<float>(host->screen().size().x));
        for (const Engine::Rect& other : placed) {
            EXPECT_FALSE(Overlap(onScreen, other)) << "the pieces of the row stand apart";
        }
        placed.push_back(onScreen);

        const Engine::Ref<Engine::Text> number =
            Find<Engine::Text>(fmt::format("Combat Effects/Fight Hud/{}/{}", piece.path, piece.number));
        // The longest text is put in place of the real one just to be measured. It stays there, so
        // the picture taken at the end shows the row at its fullest.
        number->text(piece.widest);
        // Axis 0 is the horizontal one, so the width that the text would like to have is compared
        // with the width that it has.
        EXPECT_LE(number->PreferredLength(0), number->rectTransform()->rect().width)
            << "the widest number fits at full size";
        // The scale gives the size in real pixels, and dividing by designPixel brings it back to
        // design pixels, whatever the screen's size.
        EXPECT_GE(number->fontSize() * rect->lossyScale().y / designPixel, 34 - 1e-3f);
    }
    RunFrames(1);
    Capture("FightHud");
}

} // namespace

namespace {

// Uses an entity of its own, neither hero nor enemy, which shows that the label needs nothing but
// an entity on an object above it.
TEST_F(FightViewsTest, TheShieldLabelShowsTheShieldWithAJumpAndZeroWithoutOne) {
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Guard", "components": {"GameObjectEntity": {}}, "children": [
            {"name": "Shield", "scale": 0.01, "components": {"RectTransform": {"size": [64, 64]},
                "Canvas": {"renderMode": "World"}, "ShieldLabel": {}},
             "children": [{"name": "Number", "components": {"RectTransform": {"stretch": 0},
                 "Text": {"text": "?", "fontSize": 34}}}]}]}])",
              "Guard");
    RunFrames(1);
    const Engine::Ref<Engine::Text> number = Find<Engine::Text>("Guard/Shield/Number");
    // No shield component has been given yet, so the label has to show a zero by itself and not
    // keep the "?" of the scene.
    EXPECT_EQ(number->text(), "0");
    EntityOf(Find("Guard")).ReplaceShield(5);
    RunFrames(1);
    EXPECT_EQ(number->text(), "5");
    RunFor(0.1);
    // The distance from 1 is taken without its sign, as the jump may be larger or smaller than the
    // resting scale at this moment.
    EXPECT_GT(std::abs(number->transform()->localScale().x - 1), 0.01f) << "it jumps";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(number->transform()->localScale().x, 1) << "and comes back to rest";
}

TEST_F(FightViewsTest, TheFollowerTracksTheVacuumIntakeOnlyWhileTheVacuumWorksInTheSlingPhase) {
    LoadScene(R"([{"name": "Intake", "position": [2, -3]}])", "Intake");
    // The intake is loaded in an earlier scene because its transform has to be in the context
    // before the follower comes up and looks for it.
    game().ReplaceVacuumInput(Find("Intake")->transform());
    LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
        {"name": "Follower", "position": [-1, 1], "components": {"FollowPositionBehaviour": {"offset": [0, 0.5]}}}])",
              "Follower");
    RunFrames(2);
    const Engine::Ref<Engine::Transform> follower = Find("Follower")->transform();

    // The sling phase alone must not move the follower; the vacuum is switched on in a separate
    // step so that each condition is seen by itself.
    game().ReplaceCombatClock(CombatClockState::ShurikenSpin, CombatClockState::PlayerRun);
    RunFrames(2);
    EXPECT_EQ(follower->position(), Engine::Vector3(-1, 1, 0)) << "the vacuum is off";
    game().isVacuumActive(true);
    RunFrames(1);
    // The intake at (2, -3) plus the follower's offset of (0, 0.5) gives (2, -2.5). After the
    // intake's move to x = 3 the follower must be at the new place one frame later, so it does not
    // glide while it tracks.
    EXPECT_EQ(follower->position(), Engine::Vector3(2, -2.5f, 0));
    Find("Intake")->transform()->position({3, -3, 0});
    RunFrames(1);
    EXPECT_EQ(follower->position(), Engine::Vector3(3, -2.5f, 0));

    // The vacuum stays switched on here, so it is the change of phase alone that sends the
    // follower back.
    game().ReplaceCombatClock(CombatClockState::ShurikenFly, CombatClockState::ShurikenSpin);
    RunFrames(2);
    // The way back takes time: after two frames the follower is still short of its start, and it
    // reaches it within the 0.6 seconds below. Home is the place where it was loaded, without the
    // offset.
    EXPECT_NE(follower->position(), Engine::Vector3(-1, 1, 0)) << "on its way home";
    RunFor(0.6);
    EXPECT_NEAR(glm::length(follower->position() - Engine::Vector3(-1, 1, 0)), 0, 1e-4) << "home again";
}

TEST_F(FightViewsTest, TheFightsEffectsNameTheirDamageParticlePlace) {
    // Fatal, so that the value is not read from a component that is absent. No run is started:
    // loading the effects scene in SetUp is enough to register the place.
    ASSERT_TRUE(contexts().meta().hasDamageParticleEmitter());
    EXPECT_EQ(contexts().meta().damageParticleEmitter().value, Find("Combat Effects/Damage Particles")->transform());
}

} // namespace
