/*
 * Checks what the skin views show for the skin they are given, in a small scene loaded on top of
 * the booted game. The set-up writes two skin files, boots, loads the scene and then takes the
 * skin service from the core scene's container, and each step needs the one before it. The tests
 * change skins through that service or hand one straight to a view, then read the result from
 * child objects, layers, label text and active flags. Where a view needs time to react, frames are
 * run before anything is read.
 */
#include "Tests/Play/GameTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Features/Skins/Views/SkinViews.h"

using namespace Engine;
using Kelmaro::Skin;
using Kelmaro::SkinService;

namespace {

/// The skin views in a scene of their own beside the shipped game, with two skins of the test's own: one without a
/// menu look, and an epic one that needs three tokens.
class SkinViewsTest : public GameTest {
protected:
    // Both skin files are in place before the base set-up, so the game boots with them. The scene
    // comes after the boot because its container names the core scene as its parent.
    void SetUp() override {
        UseCopyOfShippedContent();
        content.Write("Config/Skins/Plain.json",
                      R"({"type": "Skin", "graphics": "Templates/Skins/Green.json", "rarity": "Common"})");
        content.Write("Config/Skins/Starry.json", R"({"type": "Skin", "graphics": "Templates/Skins/Royal.json",
                                                      "rarity": "Epic", "unlockTokens": 3})");
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        LoadScene(R"([
            {"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Skinned Hero", "components": {"SkinBehaviour": {}}},
            {"name": "Ui", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 50}},
             "children": [
                {"name": "Window", "components": {"RectTransform": {}, "CanvasGroup": {}, "Window": {}},
                 "children": [
                    {"name": "Preview", "components": {"RectTransform": {}, "CurrentSkinPreview": {"pivot": "./Pivot"}},
                     "children": [{"name": "Pivot", "components": {"RectTransform": {}}}]},
                    {"name": "Tokens", "components": {"RectTransform": {}, "ItemTokensView": {
                        "label": "./Label", "progressImage": "./Bar"}},
                     "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {}}},
                                  {"name": "Bar", "components": {"RectTransform": {}, "Image": {}}}]}]}]}])");
        RunFrames(1);
        // Borrowed from the core container, which has to outlive every use of this pointer in a
        // test.
        skins = &SceneContainer::Of("Core").Resolve<SkinService>();
    }

    static Ref<Skin> Load(std::string_view name) {
        return Resources::Load<Skin>(fmt::format("Config/Skins/{}.json", name));
    }

    SkinService* skins = nullptr;
};

// The hero's single child is its look. Counting the children after each change catches an old look
// left beside the new one, which a check of the name alone would miss.
TEST_F(SkinViewsTest, TheHeroWearsTheDefaultOrTheCurrentSkinAndChangesOnlyForAnotherOne) {
    const Ref<GameObject> hero = Find("Skinned Hero");
    ASSERT_EQ(hero->transform()->childCount(), 1);
    EXPECT_EQ(hero->transform()->GetChild(0)->gameObject()->name(), "Green") << "the default until one is equipped";

    skins->ChangeSkin("Ember");
    RunFrames(3);
    ASSERT_EQ(hero->transform()->childCount(), 1);
    const Ref<GameObject> ember = hero->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(ember->name(), "Ember");
    EXPECT_EQ(ember->transform()->localPosition(), Vector3(0));

    skins->ChangeSkin("Ember");
    RunFrames(3);
    ASSERT_EQ(hero->transform()->childCount(), 1);
    // This compares the object itself and not its name: a second Ember built in place of the first
    // would have the right name and still fail here.
    EXPECT_EQ(hero->transform()->GetChild(0)->gameObject(), ember) << "the same skin again changes nothing";

    skins->ChangeSkin("Frost");
    RunFrames(3);
    ASSERT_EQ(hero->transform()->childCount(), 1) << "the old look is gone";
    EXPECT_EQ(hero->transform()->GetChild(0)->gameObject()->name(), "Frost");
}

TEST_F(SkinViewsTest, ASkinWithoutAMenuLookIsPreviewedInItsOwnLookOnTheInterfaceLayer) {
    const Ref<Kelmaro::CurrentSkinPreview> preview = Find<Kelmaro::CurrentSkinPreview>("Ui/Window/Preview");
    preview->SetSkin(Load("Plain"));
    RunFrames(1);
    const Ref<Transform> pivot = Find("Ui/Window/Preview/Pivot")->transform();
    ASSERT_EQ(pivot->childCount(), 1);
    const Ref<GameObject> look = pivot->GetChild(0)->gameObject();
    EXPECT_EQ(look->name(), "GreenSkin");
    // Without this check, a look with no parts would pass the loop below with nothing tested.
    ASSERT_FALSE(look->children().empty());
    for (const auto& part : look->children()) {
        EXPECT_EQ(part->layer(), Layer::Named("UI")) << part->name() << " is drawn with the interface";
    }
}

TEST_F(SkinViewsTest, TheTokenViewShowsOnlyForALockedSkinOfItsRarityAndCountsItsTokens) {
    const Ref<Kelmaro::ItemTokensView> tokens = Find<Kelmaro::ItemTokensView>("Ui/Window/Tokens");
    const Ref<Skin> starry = Load("Starry");
    tokens->SetSkin(starry);
    EXPECT_TRUE(tokens->gameObject()->activeSelf());
    // The 3 is the skin's unlockTokens from the file written in the set-up.
    EXPECT_EQ(Find<Text>("Ui/Window/Tokens/Label")->text(), "0/3");
    skins->AddUnlockToken(starry, true);
    // No frame runs between adding the token and reading the label, so the view is refreshed by
    // hand.
    tokens->TryRefresh();
    EXPECT_EQ(Find<Text>("Ui/Window/Tokens/Label")->text(), "1/3");
    EXPECT_FLOAT_EQ(Find<Image>("Ui/Window/Tokens/Bar")->fillAmount, 1.0f / 3.0f);

    tokens->SetSkin(Load("Plain"));
    EXPECT_FALSE(tokens->gameObject()->activeSelf()) << "a common skin has no token count";
    skins->UnlockSkin(starry, false);
    // The common skin has left the view hidden, so this checks that a skin which showed it earlier
    // no longer brings it back. Starry holds 1 of its 3 tokens here; being unlocked is what
    // counts.
    tokens->SetSkin(starry);
    EXPECT_FALSE(tokens->gameObject()->activeSelf()) << "an unlocked skin needs no more tokens";
}

} // namespace
