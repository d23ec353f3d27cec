#include "Tests/Play/PictureTest.h"
#include "Tests/Play/RunDriver.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/RectTransform.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Services/DungeonService.h"
#include "_Game/Sources/Features/Progression/Components/ProgressionComponents.h"
#include "_Game/Sources/Features/Progression/Services/CharacterProgressionServices.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <fmt/core.h>

#include <set>

using Kelmaro::CombatClockState;
using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::GameSubState;

namespace {

struct TourShape {
    int width;
    int height;
};

/// Frames a phase is given to settle, past the fades and the windows' springs, before it is pictured.
constexpr int TourSettleFrames = 40;

/// The shipped game played through its levels by pointer input on a screen of each shape, pictured at each phase a
/// player meets: the sling, a throw, the item pick, both sides of the fight, the boss, and the ends of a level, in
/// each zone. With PLONKY_SCREENSHOTS set to a folder, the pictures are saved there, for people to look at.
class ScreenTourTest : public PictureTest<RunDriver>, public testing::WithParamInterface<TourShape> {
protected:
    Engine::ScreenInfo pictureScreen() const override { return {GetParam().width, GetParam().height, 400}; }

    std::unique_ptr<Engine::Bitmap> Shoot(std::string_view name) {
        shot.insert(std::string(name));
        return Capture(fmt::format("{}-{}x{}", name, GetParam().width, GetParam().height));
    }

    /// Whether the picture shows the level camera's bare background at that point, where no art covers it.
    static bool IsBare(const Engine::Bitmap& picture, float x, float y) {
        const Engine::Color colour = picture.GetPixel(static_cast<int>(x), static_cast<int>(y));
        const Engine::Color bare{0x2b / 255.0f, 0x6f / 255.0f, 0x9e / 255.0f, 1.0f};
        return std::abs(colour.r - bare.r) + std::abs(colour.g - bare.g) + std::abs(colour.b - bare.b) < 0.05f;
    }

    /// The art fills the column from the top band down to the window's bottom edge, and the hero's stats sit under
    /// the ground line of the fight strip, whatever the window's shape.
    void ExpectTheLevelFillsTheWindow(const Engine::Bitmap& picture) const {
        const float width = static_cast<float>(GetParam().width);
        const float height = static_cast<float>(GetParam().height);
        // Screen pixels in a design pixel, the design column being 1080 by at least 1920.
        const float scale = std::min(width / 1080, height / 1920);
        for (const float x : {width / 2 - 400 * scale, width / 2, width / 2 + 400 * scale}) {
            EXPECT_FALSE(IsBare(picture, x, 3)) << "at the bottom edge, " << x;
            EXPECT_FALSE(IsBare(picture, x, height - 190 * scale)) << "under the top band, " << x;
        }
        Engine::Ref<Engine::Transform> stats;
        for (const Engine::Ref<Engine::Transform>& transform : Engine::FindObjectsOfType<Engine::Transform>()) {
            if (transform->name() == "Player Health") {
                stats = transform;
            }
        }
        ASSERT_TRUE(stats);
        EXPECT_LT(stats.As<Engine::RectTransform>()->worldCenter().y, ScreenAt({-3.4f, 4.6f, 0}).y)
            << "the hero's stats stand under the ground it stands on";
    }

    /// The label shown while the hero fights sits over the idle sling: above the collector and clear of the two
    /// counters beside the sling.
    static void ExpectTheJourneyLabelClearsTheBoardsPieces() {
        const auto find = [](std::string_view name) {
            for (const Engine::Ref<Engine::Transform>& transform : Engine::FindObjectsOfType<Engine::Transform>()) {
                if (transform->name() == name) {
                    return transform;
                }
            }
            return Engine::Ref<Engine::Transform>();
        };
        const Engine::Ref<Engine::Transform> label = find("Journey Label");
        const Engine::Ref<Engine::Transform> collector = find("Collector");
        ASSERT_TRUE(label && collector);
        const Engine::Ref<Engine::RectTransform> rect = label.As<Engine::RectTransform>();
        const Engine::Rect local = rect->rect();
        const Engine::Vector3 low = rect->TransformPoint({local.x, local.y, 0});
        const Engine::Vector3 high = rect->TransformPoint({local.x + local.width, local.y + local.height, 0});
        const Engine::Vector3 mouth = collector->position();
        const float collectorTop =
            ScreenAt(
                {mouth.x, mouth.y + collector->gameObject()->GetComponent<Engine::SpriteRenderer>()->size.y / 2, 0})
                .y;
        EXPECT_GT(low.y, collectorTop) << "the label stands above the collector";
        int counters = 0;
        for (const Engine::Ref<Engine::SpriteRenderer>& icon : Engine::FindObjectsOfType<Engine::SpriteRenderer>()) {
            const Engine::Ref<Engine::Transform> counter = icon->transform()->parent();
            if (!counter || (counter->name() != "Ammo" && counter->name() != "Points")) {
                continue;
            }
            ++counters;
            const Engine::Vector3 centre = icon->transform()->position();
            const Engine::Vector2 half = icon->size / 2.0f;
            const Engine::Vector2 iconLow = ScreenAt({centre.x - half.x, centre.y - half.y, 0});
            const Engine::Vector2 iconHigh = ScreenAt({centre.x + half.x, centre.y + half.y, 0});
            EXPECT_TRUE(iconHigh.x < low.x || iconLow.x > high.x || iconHigh.y < low.y || iconLow.y > high.y)
                << "the label stands clear of the " << counter->name() << " counter";
        }
        EXPECT_EQ(counters, 2);
    }

    /// Stores the level that plays next, as a player who has come that far would have it.
    static void StoreProgress(int zone, int level) {
        auto& storage = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::Common::IStorageService>();
        storage.SetInt(Kelmaro::DungeonService::ZoneKey, zone);
        storage.SetInt(Kelmaro::DungeonService::DungeonKey, level);
    }

    /// Raises the hero's stats, as the upgrades that a player who has come this far bought, until the character has
    /// that level.
    static void GrowTheHero(int characterLevel) {
        auto& progression = Engine::SceneContainer::Of("Core").Resolve<Kelmaro::CharacterProgressionService>();
        MetaContext& meta = Contexts::sharedInstance().meta();
        for (int stat = 0; meta.characterProgression().characterLevel < characterLevel && stat < 1000; ++stat) {
            progression.UpgradeStat(static_cast<Kelmaro::StatType>(stat % 3));
        }
    }

    /// Cuts a level down to its last stage, so that its boss comes after one wave.
    void KeepOnlyTheLastStage(const std::string& level) {
        Edit(level, [](nlohmann::ordered_json& json) {
            json["stages"] = nlohmann::ordered_json::array({json["stages"].back()});
        });
    }

    static bool IsBossWave() {
        MetaContext& meta = Contexts::sharedInstance().meta();
        return meta.hasCurrentWave() && meta.currentWave().Config && meta.currentWave().Config->IsBossWave;
    }

    static bool BossBannerShows() {
        for (const Engine::Ref<Engine::Transform>& transform : Engine::FindObjectsOfType<Engine::Transform>()) {
            if (transform->name() == "Banner" && transform->parent() && transform->parent()->name() == "Boss Warning" &&
                transform->gameObject()->activeInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    /// Plays the level to its end, picturing, as `prefix`-name, each wanted phase once it has held for a while. A
    /// revive offer is pictured and taken once, by watching the ad; the level ends won or lost.
    void PlayThrough(std::string_view prefix, bool takeRevive) {
        std::map<std::string, int> heldFor;
        const auto wanted = [&](const std::string& name, bool holds, int settle = TourSettleFrames) {
            const std::string full = fmt::format("{}-{}", prefix, name);
            int& frames = heldFor[full];
            frames = holds ? frames + 1 : 0;
            if (frames == settle && !shot.contains(full)) {
                Shoot(full);
                if (name == "HeroAttack") {
                    ExpectTheJourneyLabelClearsTheBoardsPieces();
                }
            }
        };
        const auto watch = [&] {
            const Playtest::Observation seen = Seen();
            const bool fighting = seen.state == GameState::Gameplay && seen.subState == GameSubState::None;
            wanted("ItemPick", seen.subState == GameSubState::ItemPick);
            wanted("HeroAttack", fighting && seen.clock == CombatClockState::PlayerAttack && !IsBossWave(), 45);
            wanted("EnemyAttack", fighting && seen.clock == CombatClockState::EnemyAttack && !IsBossWave(), 25);
            wanted("BossWarning", BossBannerShows(), 12);
            wanted("BossAttack", fighting && seen.clock == CombatClockState::EnemyAttack && IsBossWave(), 25);
            wanted("HeroAttacksBoss", fighting && seen.clock == CombatClockState::PlayerAttack && IsBossWave(), 45);
            return seen.subState == GameSubState::Revive || seen.state == GameState::GameOver;
        };
        bool revived = false;
        while (true) {
            ASSERT_TRUE(PlayUntil(watch));
            if (Seen().state == GameState::GameOver) {
                break;
            }
            Step(TourSettleFrames);
            Shoot(fmt::format("{}-Revive", prefix));
            if (takeRevive && !revived) {
                ASSERT_TRUE(Press("ReviveRewardVideoButton"));
                ASSERT_TRUE(WatchTheAd());
                revived = true;
            } else {
                ASSERT_TRUE(Press("DeclineReviveButton"));
            }
        }
        Step(TourSettleFrames * 2);
        Shoot(fmt::format("{}-{}", prefix, Seen().result == GameResult::Success ? "Won" : "Lost"));
        ASSERT_TRUE(Press("CollectRoundResourcesButton"));
        ASSERT_TRUE(RunUntil([this] { return Seen().state == GameState::MainMenu; }, 10));
    }

    std::set<std::string> shot;
};

TEST_P(ScreenTourTest, TheFirstLevelShowsTheSlingAThrowThePickTheFightAndItsEnd) {
    OpenGame();
    ASSERT_TRUE(StartLevel());
    Step(TourSettleFrames);
    ASSERT_TRUE(Playtest::PullSling(*hand, 0.3f, 2.0f));
    // The pull is whole and the finger still down.
    Step(12);
    Shoot("Level-Aiming");
    while (!hand->isIdle()) {
        Step();
    }
    Step(15);
    Shoot("Level-Throw");
    PlayThrough("Level", false);
    EXPECT_TRUE(shot.contains("Level-Won") || shot.contains("Level-Lost"));
}

TEST_P(ScreenTourTest, ALostLevelOffersTheReviveAndThenShowsItsEnd) {
    MakeEnemiesDeadly();
    OpenGame();
    ASSERT_TRUE(StartLevel());
    PlayThrough("Losing", false);
    EXPECT_TRUE(shot.contains("Losing-Revive"));
    EXPECT_TRUE(shot.contains("Losing-Lost"));
}

TEST_P(ScreenTourTest, EachZoneShowsItsBoardItsFightAndItsBoss) {
    const std::vector<std::pair<std::string, std::string>> zones{{"Pond", "Config/Dungeons/Pond5.json"},
                                                                 {"Caves", "Config/Dungeons/Caves5.json"},
                                                                 {"Peaks", "Config/Dungeons/Peaks5.json"}};
    for (size_t zone = 0; zone < zones.size(); ++zone) {
        SCOPED_TRACE(zones[zone].first);
        KeepOnlyTheLastStage(zones[zone].second);
        OpenGame();
        StoreProgress(static_cast<int>(zone), 4);
        GrowTheHero(4 + 3 * static_cast<int>(zone));
        ASSERT_TRUE(StartLevel());
        Step(TourSettleFrames);
        ExpectTheLevelFillsTheWindow(*Shoot(fmt::format("{}-Board", zones[zone].first)));
        PlayThrough(zones[zone].first, true);
        for (const char* phase : {"Board", "HeroAttack", "BossWarning", "BossAttack"}) {
            EXPECT_TRUE(shot.contains(fmt::format("{}-{}", zones[zone].first, phase))) << phase;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenTourTest,
                         testing::Values(TourShape{1080, 1920}, TourShape{1080, 2340}, TourShape{1280, 720}),
                         [](const testing::TestParamInfo<TourShape>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
