#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "Tests/Play/ViewsTest.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Features/Tutorial/Services/OnboardingService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

/// The booted game with tutorials of a test scene, wired by the core scene's container, at the level the game
/// stands at after start-up.
class TutorialTest : public ViewsTest {
protected:
    /// A point of the screen away from the menu's buttons.
    static constexpr Engine::Vector2 Blank{540, 1700};

    void SetUp() override {
        ViewsTest::SetUp();
        // A fresh game knows its level only once one has loaded; the tutorials here stand at the first.
        Kelmaro::ZoneConfig& first = core().Resolve<Kelmaro::DungeonsFeatureConfig>().zones.at(0);
        meta().ReplaceCurrentZone(zone, first);
        meta().ReplaceCurrentDungeon(level, first.dungeons.at(0));
        RunFrames();
    }

    /// A tutorial object: `components` beside its brain (a trigger, say), `steps` and `ui` as JSON lists of children.
    static std::string Tutorial(const std::string& key, const std::string& components, const std::string& steps,
                                const std::string& ui = "[]", const std::string& brainFields = "") {
        return fmt::format(R"({{"name": "{0}", "components": {{
                "TutorialBrain": {{"uniqueKey": "{0}", "stepsRoot": "./Steps", "uiRoot": "./Ui"{3}}}{1}}},
            "children": [{{"name": "Steps", "children": {2}}},
                {{"name": "Ui", "components": {{"RectTransform": {{"stretch": 0}}, "Canvas": {{"sortingOrder": 200}},
                  "GraphicRaycaster": {{}}}}, "children": {4}}}]}})",
                           key, components.empty() ? "" : ", " + components, steps,
                           brainFields.empty() ? "" : ", " + brainFields, ui);
    }

    std::string LevelTrigger() const {
        return fmt::format(R"("LevelTutorialTrigger": {{"zoneNumber": {}, "levelNumber": {}}})", zone, level);
    }
    std::string MenuTrigger() const {
        return fmt::format(R"("MenuTutorialTrigger": {{"zoneNumber": {}, "levelNumber": {}}})", zone, level);
    }

    /// Loads root objects (a JSON list without brackets) into a scene wired by the core scene's container.
    void LoadTutorials(const std::string& objects, const std::string& scene = "Test") {
        LoadScene(
            fmt::format(R"([{{"name": "Container", "components": {{"SceneContainer": {{"parentScene": "Core"}}}}}},
            {}])",
                        objects),
            scene);
        RunFrames();
    }
    void Unload(const std::string& scene) {
        const Engine::AsyncOperation unload = Engine::Scenes::UnloadAsync(scene);
        while (!unload.isDone()) {
            RunFrames();
        }
    }

    /// An object that a step can switch on, registered under the key.
    static std::string Lamp(const std::string& key) {
        return fmt::format(
            R"({{"name": "Lamp {0}", "active": false, "components": {{"TutorialTarget": {{"key": "{0}"}}}}}})", key);
    }
    static bool IsLit(const std::string& key) { return Find("Lamp " + key)->activeSelf(); }
    static std::string EnableStep(const std::string& key, const std::string& extra = "") {
        return fmt::format(
            R"({{"name": "Light {0}", "components": {{"EnableTargetTutorialAction": {{"targetKey": "{0}"{1}}}}}}})",
            key, extra.empty() ? "" : ", " + extra);
    }

    /// Makes the game enter a state, as the state machine does, and delivers the event.
    void Enter(Kelmaro::GameState state) {
        const Kelmaro::GameState previous =
            meta().hasGameState() ? meta().gameState().current : Kelmaro::GameState::None;
        meta().ReplaceGameState(state, previous);
        RunFrames();
    }
    void Result(Kelmaro::GameResult result) {
        meta().ReplaceGameResult(result);
        RunFrames();
    }

    static Engine::Ref<Kelmaro::TutorialBrain> Brain(const std::string& key) {
        return Find<Kelmaro::TutorialBrain>(key);
    }
    bool Stored(const std::string& key) { return storage().GetBool(Kelmaro::TutorialBrain::StorageKey(key)); }
    /// The key of the running tutorial, or empty.
    std::string Current() {
        return game().hasCurrentTutorial() && game().currentTutorial().value ? game().currentTutorial().value->uniqueKey
                                                                             : std::string();
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameContext& game() { return contexts().game(); }
    static MetaContext& meta() { return contexts().meta(); }
    static InputContext& input() { return contexts().input(); }
    static Engine::Container& core() { return Engine::SceneContainer::Of("Core"); }
    static Kelmaro::Common::IStorageService& storage() { return core().Resolve<Kelmaro::Common::IStorageService>(); }
    static Kelmaro::OnboardingService& onboarding() { return core().Resolve<Kelmaro::OnboardingService>(); }

    int zone = 0;
    int level = 0;
};
