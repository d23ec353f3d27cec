/*
 * Tests the small animation components frame by frame: rotation, sprite sheets, weighted draws,
 * button feedback and toggled tweens. Each test loads a scene or a config written as JSON, runs a
 * counted number of frames and compares what the components show with values worked out by hand.
 * The expectations rest on the fixed frame length, so a change to it shifts nearly all of them.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Screen.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/Animations/SpriteAnimation.h"
#include "_KelmaroCommon/Scripts/Animations/TweenFeedback.h"
#include "_KelmaroCommon/Scripts/Animations/UISpriteAnimation.h"
#include "_KelmaroCommon/Scripts/Animations/WeightedRandomConfig.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"

using namespace Engine;
using namespace Kelmaro::Common;

namespace {

/// A frame lasts an eighth of a second, so that times add up exactly.
class SimpleAnimations : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterCommonTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        // An eighth has an exact binary form, so eight frames make exactly one second and times
        // can be compared without drift.
        host->frameSeconds = 0.125;
    }

    /// The number of the cell of a 4-by-2 sheet that the image shows, or -1 while it shows the whole picture.
    static int CellShown(const RawImage& image) {
        if (image.uvSize == Vector2{1}) {
            return -1;
        }
        EXPECT_EQ(image.uvSize, Vector2(0.25f, 0.5f));
        // Offsets count from the bottom of the picture, cells from the top left. Offset (0.25, 0)
        // gives column 1 and row 1, which is cell 5; cell 0 lies at (0, 0.5).
        const int column = RoundToInt(image.uvOffset.x / 0.25f);
        const int row = RoundToInt((0.5f - image.uvOffset.y) / 0.5f);
        return row * 4 + column;
    }
};

bool SameTurn(Quaternion actual, Quaternion expected) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // lets through a difference of about half a degree.
    return std::abs(glm::dot(actual, expected)) > 0.99999f;
}

TEST_F(SimpleAnimations, RotateTurnsAboutItsOwnAxisItsParentsOrEachEulerAngle) {
    LoadScene(R"([
        {"name": "World", "rotation": [90, 0, 0], "components": {"Rotate": {"amount": [0, 0, 90]}}},
        {"name": "Euler", "components": {"Rotate": {"amount": [0, 30, 45], "eulerAngles": true, "speedFactor": 2}}},
        {"name": "Parent", "rotation": [0, 90, 0], "children": [
            {"name": "Local", "components": {"Rotate": {"amount": [0, 0, 90], "isLocal": true}}}]},
        {"name": "Still", "components": {"Rotate": {"amount": [0, 0, 0]}}}])");
    // The starting rotations are read after a first frame, so the test measures only the four
    // frames that follow, whatever happened while loading.
    RunFrames(1);
    const Quaternion world = Find("World")->transform()->rotation();
    const Vector3 euler = ToEuler(Find("Euler")->transform()->localRotation());
    const Quaternion local = Find("Parent/Local")->transform()->localRotation();
    RunFrames(4);

    EXPECT_TRUE(SameTurn(Find("World")->transform()->rotation(), world * AngleAxis(45, Forward)))
        << "half a second at 90 degrees a second, about its own z axis";
    const Vector3 turned = ToEuler(Find("Euler")->transform()->localRotation());
    // Half a second at 30 degrees a second, doubled by the speed factor, is 30; for z, 45 doubled
    // over the same time is 45.
    EXPECT_NEAR(turned.y - euler.y, 30, 0.01f) << "each angle at its own speed, twice as fast";
    EXPECT_NEAR(turned.z - euler.z, 45, 0.01f);
    EXPECT_NEAR(turned.x, 0, 0.01f);
    EXPECT_TRUE(SameTurn(Find("Parent/Local")->transform()->localRotation(), local * AngleAxis(45, Right)))
        << "about the axis turned by the parent's rotation: its z becomes the world's x";
    EXPECT_TRUE(SameTurn(Find("Still")->transform()->rotation(), Quaternion{}));
}

TEST_F(SimpleAnimations, EulerAnglesComeBackAsFromEulerTookThem) {
    for (const Vector3& angles : {Vector3{10, 20, 30}, Vector3{300, 200, 100}, Vector3{0, 0, 359}, Vector3{45, 0, 0}}) {
        SCOPED_TRACE(testing::PrintToString(std::vector{angles.x, angles.y, angles.z}));
        const Vector3 back = ToEuler(FromEuler(angles));
        // Several triples of angles can describe one rotation, so the rotations are compared and
        // not the angles. Each angle must also come back from 0 up to but not including 360.
        EXPECT_TRUE(SameTurn(FromEuler(back), FromEuler(angles)));
        for (const float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0);
            EXPECT_LT(angle, 360);
        }
    }
    EXPECT_NEAR(ToEuler(FromEuler({10, 20, 30})).y, 20, 0.01f);
}

TEST_F(SimpleAnimations, SpriteAnimationStepsThroughTheSheetOnTheLevelClock) {
    // These frames put the game's clock ahead of the level's, so the two can be told apart below.
    RunFrames(5);
    content.Write("Scenes/Pond.json", R"({"objects": [{"name": "Water", "components": {"SpriteAnimation": {
        "uvTieX": 4, "uvTieY": 2, "fps": 8, "material": {"type": "Material"}}}}]})");
    const AsyncOperation load = Scenes::LoadAsync("Pond", LoadSceneMode::Single);
    while (!load.isDone()) {
        RunFrames(1);
    }
    EXPECT_LT(Time::timeSinceLevelLoad(), Time::time()) << "the level's clock starts when it replaces the others";
    const Ref<Material> material = Find<Pellu::Scripts::SpriteAnimation>("Water")->material;
    while (Time::timeSinceLevelLoad() < 0.625f) {
        RunFrames(1);
    }
    // The loop stops at the first time not below 0.625, and this makes sure that it did not step
    // past it. At 8 cells a second that is cell 5.
    ASSERT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.625f);
    EXPECT_EQ(material->mainTextureOffset, Vector2(0.25f, 0)) << "cell 5 lies in column 1 of the second row";
    EXPECT_EQ(material->mainTextureScale, Vector2(0.25f, 0.5f));
    // Three more frames bring the level's clock to 1 second, or 8 cells, which wraps to cell 0 on
    // a sheet of eight.
    RunFrames(3);
    EXPECT_EQ(material->mainTextureOffset, Vector2(0, 0.5f)) << "after the eighth cell, the first again";
}

TEST_F(SimpleAnimations, UISpriteAnimationRunsOnceOrLoopsAndRewindsToItsFirstCell) {
    struct Case {
        std::string what;
        std::string settings;
        std::vector<int> cells;
    };
    // The cells expected in successive frames: at 8 a second, each frame moves on by one. A run
    // without looping holds its last cell, and a count left out runs to the end of the sheet.
    const std::vector<Case> cases{
        {"once, through three cells from cell 2",
         R"("startingFrame": 2, "framesCount": 3, "looping": false)",
         {2, 3, 4, 4, 4, 4}},
        {"round and round, from cell 6 to the end", R"("startingFrame": 6)", {6, 7, 6, 7, 6, 7}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Doubled braces are how fmt writes a single one; the lone pair near the end takes the
        // settings of the case.
        LoadScene(fmt::format(R"([{{"name": "Flame", "components": {{"RectTransform": {{}}, "RawImage": {{}},
            "UISpriteAnimation": {{"uvTieX": 4, "uvTieY": 2, "fps": 8, "image": ".", {}}}}}}}])",
                              test.settings),
                  "Flame");
        const Ref<RawImage> image = Find<RawImage>("Flame");
        const Ref<UISpriteAnimation> animation = Find<UISpriteAnimation>("Flame");
        // It may have shown its first cell in the frame that loaded it.
        std::vector<int> shown;
        if (CellShown(*image) >= 0) {
            shown.push_back(CellShown(*image));
        }
        while (shown.size() < test.cells.size()) {
            RunFrames(1);
            if (CellShown(*image) >= 0) {
                shown.push_back(CellShown(*image));
            }
        }
        EXPECT_EQ(shown, test.cells);

        animation->Rewind();
        // Checked before any frame runs, so rewinding has to change the picture at once.
        EXPECT_EQ(CellShown(*image), test.cells.front()) << "rewinding shows the starting cell";
        RunFrames(3);
        EXPECT_EQ(CellShown(*image), test.cells.front()) << "and stops there";
        animation->Restart();
        RunFrames(1);
        EXPECT_EQ(CellShown(*image), test.cells[1]);
        animation->Pause();
        RunFrames(2);
        EXPECT_EQ(CellShown(*image), test.cells[1]);
        // The next case loads another object of the same name, so this one is removed before
        // `Find` looks again.
        Destroy(Find("Flame"));
        RunFrames(1);
    }
}

TEST_F(SimpleAnimations, ControlledFlipbookShowsEachCellOnceThenHidesAndCallsBack) {
    // Four cells at four a second: one every other frame.
    LoadScene(R"([{"name": "Burst", "components": {"RectTransform": {}, "RawImage": {},
        "UISpriteAnimationControlled": {"uvTieX": 2, "uvTieY": 2, "fps": 4, "image": "."}}}])");
    RunFrames(1);
    const Ref<GameObject> burst = Find("Burst");
    const Ref<UISpriteAnimationControlled> flipbook = burst->GetComponent<UISpriteAnimationControlled>();
    EXPECT_FALSE(burst->activeSelf()) << "hidden until played";

    int ended = 0;
    // The first cell is on show as soon as `Play` returns, before any frame, so the offsets start
    // with it.
    flipbook->Play([&] { ++ended; });
    EXPECT_TRUE(burst->activeSelf());
    const Ref<RawImage> image = burst->GetComponent<RawImage>();
    std::vector<Vector2> offsets{image->uvOffset};
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        offsets.push_back(image->uvOffset);
    }
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(burst->activeSelf());
    // The first cell gives way after one frame, the second and third stay for two each. The fourth
    // comes in the fifth frame, and that same frame hides the object and calls back.
    EXPECT_EQ(offsets, (std::vector<Vector2>{{0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
    RunFrames(1);
    EXPECT_EQ(image->uvOffset, Vector2(0.5f, 0)) << "the fourth cell";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(burst->activeSelf());
    RunFrames(4);
    EXPECT_EQ(ended, 1) << "once only";

    // An empty callback is allowed. Stopping hides the object, and the count shows that the first
    // callback was not kept.
    flipbook->Play({});
    flipbook->Stop();
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_EQ(ended, 1) << "a later play has no callback of the first";
}

TEST_F(SimpleAnimations, WeightedTableDrawsInProportionAndNeverAnEntryWithoutWeight) {
    content.Write("Config/Weights.json", R"({"type": "WeightedRandomConfig", "weights": [
        {"name": "never", "weight": 0}, {"name": "often", "weight": 3}, {"name": "seldom", "weight": 1}]})");
    content.Write("Config/Empty.json", R"({"type": "WeightedRandomConfig", "weights": [{"name": "a", "weight": 0}]})");
    const Ref<WeightedRandomConfig> weights = Resources::Load<WeightedRandomConfig>("Config/Weights.json");
    RandomGenerator random(7);
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 4000; ++draw) {
        // `at` throws for an index outside the three entries; a negative one turns into a huge
        // unsigned number and is caught too.
        ++counts.at(static_cast<size_t>(weights->GetRandomIndex(random)));
    }
    EXPECT_EQ(counts[0], 0);
    // Weights 3 and 1 out of 4 give shares of 0.75 and 0.25. Over 4000 draws the standard
    // deviation is about 0.007, so 0.03 leaves more than four of them.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.25, 0.03);
    // With no weight at all there is nothing to draw, and the answer is index 0.
    EXPECT_EQ(Resources::Load<WeightedRandomConfig>("Config/Empty.json")->GetRandomIndex(random), 0);
}

// Presses and releases at the middle of the screen, so the button under test has to cover that
// point. The frames after each event give it time to be routed and the tween time to run.
class ButtonFeedback : public SimpleAnimations {
protected:
    void Press() {
        host->PointerDown(Vector2{Screen::size()} / 2.0f);
        RunFrames(2);
    }
    void Release() {
        host->PointerUp(Vector2{Screen::size()} / 2.0f);
        RunFrames(2);
    }
};

TEST_F(ButtonFeedback, ButtonTweenShrinksItsTargetWhilePressedUnlessTheButtonIsOff) {
    LoadScene(R"([{"name": "Ui", "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}},
        "children": [{"name": "Play", "components": {"RectTransform": {"size": [600, 600]}, "Image": {},
            "Button": {}, "ButtonTween": {"target": "./Icon", "hasContainer": true}},
            "children": [{"name": "Icon", "components": {"RectTransform": {}}}]}]}])");
    RunFrames(1);
    const Ref<Transform> icon = Find("Ui/Play/Icon")->transform();
    Press();
    EXPECT_FLOAT_EQ(icon->localScale().x, 0.9f) << "the target shrinks; the pressed button is its container";
    // With a container, only the target is scaled and the button keeps its size.
    EXPECT_FLOAT_EQ(Find("Ui/Play")->transform()->localScale().x, 1);
    Release();
    EXPECT_FLOAT_EQ(icon->localScale().x, 1);

    Find<Button>("Ui/Play")->interactable = false;
    Press();
    EXPECT_FLOAT_EQ(icon->localScale().x, 1);
    // Pairs the press, so that the pointer is not left down.
    Release();
}

TEST_F(SimpleAnimations, ToggleTweenAlternatesBetweenPlayingForwardAndBack) {
    LoadScene(R"([{"name": "Drawer", "components": {"TweenAnimation": {
        "kind": "Scale", "value": [2, 2, 2], "duration": 0.25, "ease": "Linear", "autoPlay": false},
        "ToggleTween": {}}}])");
    RunFrames(1);
    const Ref<GameObject> drawer = Find("Drawer");
    const auto scale = [&] { return drawer->transform()->localScale().x; };
    // Called by name here and directly below, so both ways in are covered.
    ASSERT_TRUE(drawer->GetComponent<Kelmaro::ToggleTween>()->Call("Toggle"));
    // The tween lasts two frames; the third makes sure that it has completed before the next
    // toggle.
    RunFrames(3);
    EXPECT_FLOAT_EQ(scale(), 2) << "played forward to its end";
    drawer->GetComponent<Kelmaro::ToggleTween>()->Toggle();
    RunFrames(1);
    // One frame of 0.125 is half of the 0.25 seconds, and linear easing from 2 to 1 is then at
    // 1.5.
    EXPECT_FLOAT_EQ(scale(), 1.5f) << "completed, so it goes back";
    RunFrames(2);
    EXPECT_FLOAT_EQ(scale(), 1);
    drawer->GetComponent<Kelmaro::ToggleTween>()->Toggle();
    RunFrames(1);
    EXPECT_FLOAT_EQ(scale(), 1.5f) << "back at the start, so it restarts forward";
}

} // namespace
