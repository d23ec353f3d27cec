/*
 * Drives the runtime config editor as a user would, through the console command, taps and typed
 * keys, and checks both the controls it lays out and the values it writes into the assets. The
 * fixture writes a hero and a loot asset, lists them in an installer, and loads a scene holding
 * the editor beside a counter of pointer presses. Helpers look up a control by its label or
 * caption in the current layout, tap it and run a frame, so that the next lookup sees the result.
 * Showing the editor sets the global time scale to 0, which is why teardown restores it.
 */
#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditor.h"
#include "Engine/Console/CommandRegistry.h"
#include "Engine/Console/ImmediateLayout.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LayoutControls.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/ConfigEditorTypes.h"

using namespace Engine;
using Kelmaro::Common::RuntimeConfigEditor;
using Kind = Engine::ImmediateLayout::ControlKind;
using testing::ElementsAre;

namespace {

enum class Mood { Calm, Eager, Wild };

// A plain record rather than an asset: it lives inside HeroConfig and is edited by stepping into
// it. Its lower bound for health is there to show that rules hold one level down as well.
struct Stats {
    int health = 10;
    float speed = 1.5f;

    void Describe(Fields& fields) {
        fields.Add("health", health).AtLeast(1);
        fields.Add("speed", speed);
    }
};

class LootConfig final : public Asset {
public:
    int gold = 3;

    void Describe(Fields& fields) override { fields.Add("gold", gold); }
};

/// A field of each kind that the editor meets in the game's assets.
class HeroConfig final : public Asset {
public:
    bool brave = false;
    int lives = 3;
    float jump = 2.5f;
    Mood mood = Mood::Eager;
    Vector2 aim{1, 2};
    Vector3 size{4, 5, 6};
    std::string title = "Frog";
    Stats stats;
    std::vector<int> levels{5, 8};
    Ref<LootConfig> loot;
    // No content file sets this reference, so it stays empty and its button must be disabled.
    Ref<LootConfig> noLoot;

    void Describe(Fields& fields) override {
        fields.Add("brave", brave);
        // Both ends of the range are allowed values. This is also the only field with a tooltip,
        // which the count of "?" buttons relies on.
        fields.Add("lives", lives).Range(0, 9).Tooltip("Tries before the end.");
        // The bound itself is excluded, so a typed 0 is refused here, whereas lives may be 0.
        fields.Add("jump", jump).Above(0);
        fields.Add("mood", mood);
        fields.Add("aim", aim);
        fields.Add("size", size);
        fields.Add("title", title);
        fields.Add("stats", stats);
        fields.Add("levels", levels);
        fields.Add("loot", loot);
        fields.Add("noLoot", noLoot);
    }
};

/// Counts the presses that the game hears.
class PressCounter final : public Behaviour {
public:
    // The count is a static shared by all instances and outlives the scene, so SetUp has to set it
    // back to 0 for each test.
    static int& presses() {
        static int count = 0;
        return count;
    }

private:
    // Adds at most one per frame, and only when the input reports the press to the game. A press
    // that the editor keeps for itself therefore leaves the count alone.
    void Update() override { presses() += Input::wasPointerPressed() ? 1 : 0; }
};

/// The editor placed in a scene from JSON with its installer, over two assets, and worked by pointer and keys.
class RuntimeConfigEditorTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        Kelmaro::Common::RegisterConfigEditorTypes(types);
        // The content files and the scene name these types as text, so they must be registered
        // along with the editor's own.
        types.Add<HeroConfig, LootConfig, PressCounter>();
    }

    void SetUp() override {
        content.Write("Config/Loot.json", R"({"type": "LootConfig"})");
        // The hero refers to the same loot file that the installer lists, so the loot asset can be
        // reached both from a root button and through the hero.
        content.Write("Config/Hero.json", R"({"type": "HeroConfig", "loot": "Config/Loot.json"})");
        content.Write(
            "Config/EditorInstaller.json",
            R"({"type": "RuntimeConfigEditorInstaller", "configFiles": ["Config/Hero.json", "Config/Loot.json"]})");
        content.Write("Config/RuntimeConfigEditorSkin.json", R"({"type": "GuiSkin", "styles": [
            {"name": "group", "backgroundColor": "#303048", "padding": 4},
            {"name": "help", "backgroundColor": "#f4c542", "textColor": "#000000"},
            {"name": "tooltip", "backgroundColor": "#fff4d6", "textColor": "#000000"}]})");
        EngineTest::SetUp();
        LoadScene(R"([
            {"name": "Container", "components": {"SceneContainer": {"installers": ["Config/EditorInstaller.json"]}}},
            {"name": "Editor", "components": {"RuntimeConfigEditor": {}, "PressCounter": {}}}])");
        // A frame runs before the editor is looked up and the press count is cleared, so each test
        // begins with a running scene and a count of 0.
        RunFrames();
        editor = Find<RuntimeConfigEditor>("Editor");
        hero = Resources::Load<HeroConfig>("Config/Hero.json");
        PressCounter::presses() = 0;
    }

    void TearDown() override {
        // Several tests end with the editor still open and game time stopped. The scale is global,
        // so it is put back here rather than left for the next test.
        Time::timeScale(1);
        EngineTest::TearDown();
    }

    void Show() {
        // Opens the editor by its console command. The frames that follow let it lay out its
        // controls, without which shown() would have nothing to search.
        ASSERT_TRUE(Commands().Execute("ShowConfigEditor"));
        RunFrames(2);
    }

    // The lookups below search this list, which belongs to the editor's layout and changes as
    // frames run. Look a control up again after a press instead of keeping its pointer.
    const std::vector<ImmediateLayout::Control>& shown() const { return editor->layout().controls(); }

    std::vector<std::string> Captions(Kind kind) const { return LayoutControls::Captions(shown(), kind); }
    const ImmediateLayout::Control* After(std::string_view label, Kind kind, int nth = 0) const {
        return LayoutControls::After(shown(), label, kind, nth);
    }
    const ImmediateLayout::Control* ButtonNamed(std::string_view caption) const {
        return LayoutControls::ButtonNamed(shown(), caption);
    }

    void Press(const ImmediateLayout::Control* control) {
        // A control that was not found arrives as null. The assertion then records a failure and
        // leaves this helper, but the calling test goes on.
        ASSERT_TRUE(control);
        Tap(control->area.center());
        RunFrames();
    }
    void Press(std::string_view caption) { Press(ButtonNamed(caption)); }

    /// Taps the field, which selects its text, types over it and ends with Enter.
    void TypeInto(const ImmediateLayout::Control* field, const std::string& text) {
        ASSERT_TRUE(field);
        Press(field);
        if (text.empty()) {
            // The tap has selected the whole text, so a single Backspace empties the field.
            PressKey(Key::Backspace);
        } else {
            TypeText(text);
        }
        PressKey(Key::Enter);
    }

    // Gives the path from the root asset down to what is being edited, for example "Hero",
    // "stats".
    std::vector<std::string> PathNames() const {
        std::vector<std::string> names;
        for (const RuntimeConfigEditor::Selection& selection : editor->path()) {
            names.push_back(selection.name);
        }
        return names;
    }

    Ref<RuntimeConfigEditor> editor;
    Ref<HeroConfig> hero;
};

TEST_F(RuntimeConfigEditorTest, ShowStopsGameTimeAndOffersTheAssetsAndCloseLetsTimeRunAgain) {
    EXPECT_FALSE(editor->isDisplaying());
    Show();
    EXPECT_TRUE(editor->isDisplaying());
    EXPECT_EQ(Time::timeScale(), 0);
    // Until an asset is chosen there are just the close button and one button per config file,
    // captioned with the file's name without folder or extension.
    EXPECT_THAT(Captions(Kind::Button), ElementsAre("Close", "Hero", "Loot"));

    Press("Hero");
    EXPECT_THAT(PathNames(), ElementsAre("Hero"));
    ASSERT_TRUE(ButtonNamed("Hero"));
    EXPECT_FALSE(ButtonNamed("Hero")->isEnabled) << "the asset shown cannot be chosen again";
    EXPECT_TRUE(ButtonNamed("Loot")->isEnabled);
    Press("Hero");
    EXPECT_THAT(PathNames(), ElementsAre("Hero")) << "a click on it does nothing";

    ASSERT_TRUE(After("title", Kind::Label));
    // The editor has no control for strings, so the title field gets this label in place of an
    // input.
    EXPECT_EQ(After("title", Kind::Label)->caption, "Type not supported");

    Press("Loot");
    EXPECT_THAT(PathNames(), ElementsAre("Loot")) << "a root button starts the path afresh";

    Press("Close");
    EXPECT_FALSE(editor->isDisplaying());
    EXPECT_EQ(Time::timeScale(), 1);
    Show();
    EXPECT_THAT(PathNames(), ElementsAre("Loot")) << "the path outlives closing";
}

TEST_F(RuntimeConfigEditorTest, ControlsScaleByTheLongerSideOfTheScreenOver500Units) {
    Show();
    ASSERT_TRUE(ButtonNamed("Close"));
    const float portraitHeight = ButtonNamed("Close")->area.height;
    // The test screen's longer side is 1920, which gives a factor of 3.84.
    EXPECT_FLOAT_EQ(editor->ScaleFactor(), 1920 / 500.0f);

    // Now the width is the longer side: 2500 / 500 gives 5, so the button should grow by about 5 /
    // 3.84, or 1.30.
    host->screenInfo = {2500, 1000, 400};
    RunFrames(2);
    EXPECT_FLOAT_EQ(editor->ScaleFactor(), 2500 / 500.0f);
    ASSERT_TRUE(ButtonNamed("Close"));
    EXPECT_NEAR(ButtonNamed("Close")->area.height / portraitHeight, 5 / 3.84f, 0.1f);
}

TEST_F(RuntimeConfigEditorTest, NumbersTakeTypedTextThatConvertsAndKeepsTheFieldsRule) {
    struct Row {
        std::string field;
        std::string typed;
        int lives;
        float jump;
    };
    // The rows build on each other, so their order matters: each gives both values as they stand
    // after its text was typed. "12" converts but breaks the range 0 to 9 and leaves 7, "2.5" is
    // no whole number, and " 4 " is accepted despite its spaces. From then on lives stays 4 while
    // jump refuses 0 and "nan" but takes "1e3" as 1000.
    const Row rows[] = {
        {"lives", "7", 7, 2.5f},   {"lives", "", 7, 2.5f},      {"lives", "seven", 7, 2.5f}, {"lives", "12", 7, 2.5f},
        {"lives", "2.5", 7, 2.5f}, {"lives", " 4 ", 4, 2.5f},   {"jump", "0.75", 4, 0.75f},  {"jump", "0", 4, 0.75f},
        {"jump", "nan", 4, 0.75f}, {"jump", "1e3", 4, 1000.0f},
    };
    Show();
    Press("Hero");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field + " <- \"" + row.typed + "\"");
        TypeInto(After(row.field, Kind::TextField), row.typed);
        EXPECT_EQ(hero->lives, row.lives);
        EXPECT_EQ(hero->jump, row.jump);
    }
    ASSERT_TRUE(After("lives", Kind::TextField));
    EXPECT_EQ(After("lives", Kind::TextField)->caption, "4") << "the field shows the stored value again";
}

TEST_F(RuntimeConfigEditorTest, FlagsEnumerationsVectorsAndListsAreEditedInPlace) {
    Show();
    Press("Hero");
    Press(After("brave", Kind::Button));
    EXPECT_TRUE(hero->brave);
    EXPECT_EQ(After("brave", Kind::Button)->caption, "True");

    // The mood starts as Eager, so three presses give Wild, then wrap round to Calm, then come
    // back to Eager.
    const std::pair<Mood, std::string> moods[] = {{Mood::Wild, "Wild"}, {Mood::Calm, "Calm"}, {Mood::Eager, "Eager"}};
    for (const auto& [mood, caption] : moods) {
        Press(After("mood", Kind::Button));
        EXPECT_EQ(hero->mood, mood) << "the last value moves on to the first";
        EXPECT_EQ(After("mood", Kind::Button)->caption, caption);
    }

    // The count of text fields after the label starts at 0, so 1 is the y of aim, and x must keep
    // its value. In the same way 2 is the z of size below.
    TypeInto(After("aim", Kind::TextField, 1), "-3");
    EXPECT_EQ(hero->aim, Vector2(1, -3));
    TypeInto(After("size", Kind::TextField, 2), "0.5");
    EXPECT_EQ(hero->size, Vector3(4, 5, 0.5f));

    // A list opens as a step of its own on the path, where its elements are labelled by index:
    // typing into "[1]" turns 5, 8 into 5, 13.
    Press(After("levels", Kind::Button));
    EXPECT_THAT(PathNames(), ElementsAre("Hero", "levels"));
    TypeInto(After("[1]", Kind::TextField), "13");
    EXPECT_EQ(hero->levels, (std::vector<int>{5, 13}));
}

TEST_F(RuntimeConfigEditorTest, EditStepsIntoRecordsAndAssetsAndBackReturns) {
    Show();
    Press("Hero");
    Press(After("stats", Kind::Button));
    EXPECT_THAT(PathNames(), ElementsAre("Hero", "stats"));
    EXPECT_FALSE(ButtonNamed("Hero")) << "two steps deep, the path replaces the root buttons";
    // Each step of the path is a label ending in " > ". Other labels may be present too, so only
    // these are required.
    EXPECT_THAT(Captions(Kind::Label), testing::IsSupersetOf({"Hero > ", "stats > ", "health", "speed"}));
    TypeInto(After("health", Kind::TextField), "25");
    EXPECT_EQ(hero->stats.health, 25);
    // Health must be at least 1, so 0 is refused and the 25 typed before it stays.
    TypeInto(After("health", Kind::TextField), "0");
    EXPECT_EQ(hero->stats.health, 25) << "a record's rules hold too";

    Press("Back");
    EXPECT_THAT(PathNames(), ElementsAre("Hero"));
    EXPECT_TRUE(ButtonNamed("Hero")) << "with only the asset on the path, the root buttons are back";
    EXPECT_FALSE(ButtonNamed("Back"));

    ASSERT_TRUE(After("noLoot", Kind::Button));
    EXPECT_FALSE(After("noLoot", Kind::Button)->isEnabled) << "an empty reference has nothing to step into";
    Press(After("loot", Kind::Button));
    EXPECT_THAT(PathNames(), ElementsAre("Hero", "loot"));
    TypeInto(After("gold", Kind::TextField), "9");
    // Loading the path again gives the object that the hero refers to, so the edit made through
    // the hero shows up here.
    EXPECT_EQ(Resources::Load<LootConfig>("Config/Loot.json")->gold, 9) << "the very asset that the game holds";
}

TEST_F(RuntimeConfigEditorTest, TheHelpButtonShowsAFieldsTooltipForThreeSecondsOfRealTime) {
    Show();
    Press("Hero");
    EXPECT_EQ(std::ranges::count(Captions(Kind::Button), "?"), 1) << "only the field with a tooltip has one";
    // The value of lives sits in a text field, so the first button after its label is the "?" of
    // the tooltip.
    Press(After("lives", Kind::Button));
    const std::string tip = "lives\nTries before the end.";
    EXPECT_THAT(Captions(Kind::Label), testing::Contains(tip));
    RunFor(2.5);
    EXPECT_THAT(Captions(Kind::Label), testing::Contains(tip)) << "game time stands still, real time runs";
    // This brings the total to 3.5 seconds, past the three for which the tip is shown; the check
    // at 2.5 came before that limit.
    RunFor(1);
    EXPECT_THAT(Captions(Kind::Label), testing::Not(testing::Contains(tip)));
}

TEST_F(RuntimeConfigEditorTest, WhileShownItKeepsThePointerFromTheGameAndGoneItLetsTimeRun) {
    // A first tap with the editor closed proves that the counter hears presses at this point, so
    // the unchanged count after the next tap is the editor's doing.
    Tap({540, 100});
    EXPECT_EQ(PressCounter::presses(), 1);
    Show();
    Tap({540, 100});
    EXPECT_EQ(PressCounter::presses(), 1) << "the editor covers the game";
    Press("Close");
    Tap({540, 100});
    EXPECT_EQ(PressCounter::presses(), 2);

    Show();
    // The editor is destroyed without being closed first, so the time scale has to be restored by
    // its removal and not by the Close button.
    Destroy(Find("Editor"));
    RunFrames();
    EXPECT_EQ(Time::timeScale(), 1) << "an editor that goes while shown does not leave the game frozen";
}

} // namespace
