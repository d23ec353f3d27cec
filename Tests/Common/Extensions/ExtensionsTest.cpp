/*
 * Checks the small helpers that the common framework adds to objects, transforms, canvases,
 * materials and cameras. The tests build a scene from inline JSON or create objects in code, call
 * a helper or let a behaviour act, and read the result back. Find takes a path from the root, such
 * as "Board/Lane/Slot", so a test can point at one of several objects with the same name. Activity
 * and label text are read as soon as the scene is loaded, while the materials of images are read
 * after frames have run.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Host/Platform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Extensions/AssetGPULoader.h"
#include "_KelmaroCommon/Scripts/Extensions/CanvasExtensions.h"
#include "_KelmaroCommon/Scripts/Extensions/NWObjectExtensions.h"
#include "_KelmaroCommon/Scripts/Extensions/TransformExtensions.h"
#include "_KelmaroCommon/Scripts/Extensions/WorldUiExtensions.h"

#include <fmt/format.h>

#include <map>

using namespace Engine;
using namespace Kelmaro::Common;

namespace {

/// The framework's types are registered as the game registers them.
class ExtensionsTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterCommonTypes(types); }
};

TEST_F(ExtensionsTest, LayerMasksTestTheLayerModuloThirtyTwo) {
    // Bits 1 and 5 are set. Layers 33 and 37 wrap to 1 and 5 and are contained, while 34 wraps to
    // 2 and is not. The wrap matters because shifting a 32-bit value by 32 or more is undefined in
    // C++.
    const LayerMask mask{(1u << 1) | (1u << 5)};
    const std::pair<int, bool> cases[] = {{1, true},  {5, true},  {0, false}, {2, false},
                                          {33, true}, {37, true}, {34, false}};
    for (const auto& [layer, expected] : cases) {
        EXPECT_EQ(NWObjectExtensions::Contains(mask, layer), expected) << "layer " << layer;
    }
}

TEST_F(ExtensionsTest, ChangeLayersRecursivelyReachesEveryDescendantAndNothingElse) {
    // Blade is inactive, yet it and the child below it must change as well. Parent and Sibling
    // keep layer 0, which shows that the change goes down from Shuriken and not up or sideways.
    LoadScene(R"([{"name": "Parent", "children": [
        {"name": "Shuriken", "children": [
            {"name": "Blade", "active": false, "children": [{"name": "Edge"}]},
            {"name": "Trail"}]},
        {"name": "Sibling"}]}])");
    NWObjectExtensions::ChangeLayersRecursively(Find("Parent/Shuriken"), 7);
    for (const char* path :
         {"Parent/Shuriken", "Parent/Shuriken/Blade", "Parent/Shuriken/Blade/Edge", "Parent/Shuriken/Trail"}) {
        EXPECT_EQ(Find(path)->layer(), 7) << path;
    }
    EXPECT_EQ(Find("Parent")->layer(), 0);
    EXPECT_EQ(Find("Parent/Sibling")->layer(), 0);
}

TEST_F(ExtensionsTest, GetRandomDrawsEveryClipAndNoneFromNothing) {
    EXPECT_FALSE(NWObjectExtensions::GetRandom({}));

    std::vector<Ref<AudioClip>> clips;
    for (int i = 0; i < 3; ++i) {
        auto clip = std::make_unique<AudioClip>(Waveform{.sampleRate = 44100, .samples = {0}});
        // The reference is taken before the pointer is moved away; a moved-from unique_ptr is
        // null, so get() would then give nothing.
        clips.emplace_back(clip.get());
        Resources::Adopt(std::move(clip));
    }
    std::map<const AudioClip*, int> drawn;
    // Three clips make 1000 draws each the expected count. The standard deviation is the root of
    // 3000 * 1/3 * 2/3, about 25.8, so counts from 897 to 1103 pass.
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) {
        const Ref<AudioClip> clip = NWObjectExtensions::GetRandom(clips);
        ASSERT_NE(std::ranges::find(clips, clip), clips.end());
        ++drawn[clip.get()];
    }
    // Looking up a clip that was never drawn adds it with a count of 0, which then fails the range
    // check.
    for (const Ref<AudioClip>& clip : clips) {
        // A third of the draws each; four standard deviations either side.
        EXPECT_NEAR(drawn[clip.get()], Draws / 3, 4 * std::sqrt(Draws * (1.0 / 3) * (2.0 / 3)));
    }
}

/// A small tree with a name that stands both directly below the root and deeper down.
class TransformExtensionsTest : public ExtensionsTest {
protected:
    void SetUp() override {
        ExtensionsTest::SetUp();
        // Deep lies three levels down in the first branch and two levels down in the second. A
        // depth-first search meets the one below Slot first, a breadth-first search the one below
        // Wall, so the result tells them apart.
        LoadScene(R"([{"name": "Board", "children": [
            {"name": "Lane", "children": [
                {"name": "Slot", "children": [{"name": "Bubble", "position": [1, 0, 0]}, {"name": "Deep"}]}]},
            {"name": "Wall", "children": [{"name": "Deep", "position": [2, 0, 0]}]},
            {"name": "Bubble", "position": [3, 0, 0]}]}])");
    }

    static Ref<Transform> Board() { return Find("Board")->transform(); }
};

TEST_F(TransformExtensionsTest, FindRecursivePrefersADirectChildThenSearchesDepthFirst) {
    using TransformExtensions::FindRecursive;
    EXPECT_EQ(FindRecursive(Board(), "Bubble"), Find("Board/Bubble")->transform()) << "a direct child wins";
    EXPECT_EQ(FindRecursive(Board(), "Deep"), Find("Board/Lane/Slot/Deep")->transform())
        << "the first child's whole subtree comes before the second child";
    // Board has no child called Slot, so the path fails there and is tried again from Lane, where
    // it fits.
    EXPECT_EQ(FindRecursive(Board(), "Slot/Bubble"), Find("Board/Lane/Slot/Bubble")->transform())
        << "a path is looked up below each descendant";
    EXPECT_FALSE(FindRecursive(Board(), "Nowhere"));
    EXPECT_FALSE(FindRecursive(Board(), "Board")) << "the transform itself is not one of its children";
}

TEST_F(TransformExtensionsTest, SiblingsSetAcitveLeavesTheTransformItselfAlone) {
    using TransformExtensions::SiblingsSetAcitve;
    const Ref<Transform> wall = Find("Board/Wall")->transform();
    SiblingsSetAcitve(wall, false);
    EXPECT_FALSE(Find("Board/Lane")->activeSelf());
    EXPECT_FALSE(Find("Board/Bubble")->activeSelf());
    EXPECT_TRUE(Find("Board/Wall")->activeSelf());
    EXPECT_TRUE(Find("Board/Wall/Deep")->activeSelf()) << "children are not siblings";
    SiblingsSetAcitve(wall, true);
    EXPECT_TRUE(Find("Board/Lane")->activeSelf());
    EXPECT_TRUE(Find("Board/Bubble")->activeSelf());

    // Board has no parent whose children could be switched, so the call must get by without one
    // and leave Board as it is.
    SiblingsSetAcitve(Board(), false);
    EXPECT_TRUE(Find("Board")->activeSelf()) << "a root has no siblings";
}

TEST_F(TransformExtensionsTest, GetScenePathNamesEveryAncestor) {
    EXPECT_EQ(TransformExtensions::GetScenePath(Board()), "/Board");
    EXPECT_EQ(TransformExtensions::GetScenePath(Find("Board/Lane/Slot/Bubble")->transform()),
              "/Board/Lane/Slot/Bubble");
}

TEST_F(ExtensionsTest, ACanvasGroupIsVisibleWhileItsOpacityIsAboveZero) {
    const Ref<CanvasGroup> group = RectTransform::Create("Window")->gameObject()->AddComponent<CanvasGroup>();
    // There is no threshold: 0.001 already counts as visible, while exactly 0 and a negative value
    // do not.
    const std::pair<float, bool> cases[] = {{0, false}, {-0.5f, false}, {0.001f, true}, {1, true}};
    for (const auto& [alpha, visible] : cases) {
        group->alpha = alpha;
        EXPECT_EQ(CanvasExtensions::IsVisible(group), visible) << "opacity " << alpha;
    }
}

TEST_F(ExtensionsTest, GetModifiedMaterialCopiesTheSourceWithAnotherDepthTest) {
    const Ref<Material> source = Resources::Create<Material>();
    // Additive differs from the Alpha blend that a material made without a source has, so finding
    // it in the copy shows that it came from the source.
    source->blend = BlendMode::Additive;
    source->SetFloat(Shader::PropertyToID("_Desaturate"), 0.5f);

    const Ref<Material> copy = WorldUiExtensions::GetModifiedMaterial(source, CompareFunction::Always);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->depthTest, CompareFunction::Always);
    EXPECT_EQ(copy->blend, BlendMode::Additive);
    EXPECT_FLOAT_EQ(copy->GetFloat(Shader::PropertyToID("_Desaturate")), 0.5f);
    EXPECT_EQ(source->depthTest, CompareFunction::LessEqual) << "the source is left as it was";

    // An empty source is allowed: the result is then a new material with alpha blending and the
    // wanted depth test.
    const Ref<Material> fromDefault = WorldUiExtensions::GetModifiedMaterial({}, CompareFunction::Greater);
    ASSERT_TRUE(fromDefault);
    EXPECT_EQ(fromDefault->depthTest, CompareFunction::Greater);
    EXPECT_EQ(fromDefault->blend, BlendMode::Alpha);
}

TEST_F(ExtensionsTest, OverEverythingBehavioursGiveTheirImagesTheirOwnDepthTest) {
    // Icon and Marker carry a behaviour of their own, and Icon shows that the comparison is Always
    // when none is given. The behaviour on Popup works on the images below it, including Picture
    // under an inactive object, but passes over the Text.
    LoadScene(R"([{"name": "Ui", "components": {"RectTransform": {}, "Canvas": {}}, "children": [
        {"name": "Icon", "components": {"RectTransform": {}, "Image": {}, "DrawImageOverEverything": {}}},
        {"name": "Marker", "components": {"RectTransform": {}, "Image": {},
                                          "DrawImageOverEverything": {"comparison": "Greater"}}},
        {"name": "Popup", "components": {"RectTransform": {}, "WorldUiOverEverythingRecursively": {}}, "children": [
            {"name": "Frame", "components": {"RectTransform": {}, "Image": {}}},
            {"name": "Hidden", "active": false, "children": [
                {"name": "Picture", "components": {"RectTransform": {}, "RawImage": {}}}]},
            {"name": "Label", "components": {"RectTransform": {}, "Text": {}}}]}]}])");
    RunFrames();
    const std::pair<const char*, CompareFunction> cases[] = {{"Ui/Icon", CompareFunction::Always},
                                                             {"Ui/Marker", CompareFunction::Greater},
                                                             {"Ui/Popup/Frame", CompareFunction::Always},
                                                             {"Ui/Popup/Hidden/Picture", CompareFunction::Always}};
    std::vector<Ref<Material>> made;
    for (const auto& [path, comparison] : cases) {
        const Ref<Material> material = Find<Graphic>(path)->material;
        ASSERT_TRUE(material) << path;
        EXPECT_EQ(material->depthTest, comparison) << path;
        made.push_back(material);
    }
    EXPECT_FALSE(Find<Text>("Ui/Popup/Label")->material) << "only images and raw images";
    EXPECT_NE(made[0], made[2]) << "each graphic gets a copy of its own";

    Destroy(Find("Ui"));
    // The references are read after more frames, when the destruction has gone through; a
    // reference to a destroyed object tests as false.
    RunFrames();
    for (const Ref<Material>& material : made) {
        EXPECT_FALSE(material) << "the copies go with the behaviours that made them";
    }
}

TEST_F(ExtensionsTest, PlatformEnableSetsActivityByWhetherThisPlatformIsListed) {
    const std::string_view running = EnumName(RunningPlatform());
    // A name that surely differs from the running platform: IOS on Android, and Android elsewhere.
    const std::string_view other = running == "Android" ? "IOS" : "Android";
    // The object ends up active when "this platform is listed" equals enable. An empty list does
    // not contain it, so enable false gives active and enable true gives inactive. A list of both
    // names counts as listed.
    const struct {
        std::string platforms;
        bool enable;
        bool active;
    } cases[] = {{"", false, true},
                 {"", true, false},
                 {fmt::format(R"("{}")", running), true, true},
                 {fmt::format(R"("{}")", running), false, false},
                 {fmt::format(R"("{}", "{}")", other, running), true, true},
                 {fmt::format(R"("{}")", other), true, false}};
    for (int i = 0; const auto& row : cases) {
        SCOPED_TRACE(fmt::format("[{}] enable {}", row.platforms, row.enable));
        // Each row gets a scene and an object with a name of their own, so Find cannot pick up the
        // object of an earlier row.
        const std::string name = fmt::format("Offer{}", i++);
        // In fmt a doubled brace comes out as a single one, and a bool is written as true or
        // false, which is valid JSON.
        LoadScene(fmt::format(R"([{{"name": "{}", "components": {{"PlatformEnable":
                                  {{"platforms": [{}], "enable": {}}}}}}}])",
                              name, row.platforms, row.enable),
                  name);
        EXPECT_EQ(Find(name)->activeSelf(), row.active);
    }
}

TEST_F(ExtensionsTest, ProjectNameLabelShowsTheProductName) {
    content.Write("Project.json", R"({"productName": "Plonky Hopper"})");
    Boot();
    LoadScene(R"([{"name": "Title", "components": {"RectTransform": {}, "Text": {}, "ProjectNameLabel": {}}}])");
    EXPECT_EQ(Find<Text>("Title")->text(), "Plonky Hopper");
}

TEST_F(ExtensionsTest, AssetGPULoaderLooksAtTheObjectFromInFrontAndLetsItsTargetGo) {
    LoadScene(R"([{"name": "Loader", "components": {"Camera": {}, "AssetGPULoader": {}}},
        {"name": "Enemy", "position": [3, -1, 0]}])");
    const Ref<Camera> camera = Find<Camera>("Loader");
    Find<AssetGPULoader>("Loader")->PreLoadObject(Find("Enemy"));
    // The camera stands two units from the object along positive z and looks back at it: an object
    // at (3, -1, 0) puts it at (3, -1, 2), facing (0, 0, -1).
    EXPECT_EQ(camera->transform()->position(), Vector3(3, -1, 2));
    const Vector3 forward = camera->transform()->forward();
    EXPECT_NEAR(forward.x, 0, 1e-5f);
    EXPECT_NEAR(forward.y, 0, 1e-5f);
    EXPECT_NEAR(forward.z, -1, 1e-5f);
    // The target texture is empty again once the call returns, so the camera is not left drawing
    // into it.
    EXPECT_FALSE(camera->targetTexture);
}

} // namespace
