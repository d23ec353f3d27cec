/*
 * Draws small scenes offscreen and checks the pixels, draw call counts and reported errors that
 * come out. The tests place objects in world units, take a picture with Capture, then turn world
 * points into pixels through ToScreen and At. Sample points keep a little way off the edges they
 * test, so smoothing cannot decide a result. Text is judged by counting inked pixels with InkOf,
 * because the exact shape of a glyph depends on its font. An overlay and a render feature defined
 * here plug into the engine's drawing and take their settings from public fields that the tests
 * change between captures.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderPass.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Tests/Engine/Rendering/RenderingTest.h"

using namespace Engine;

namespace {

class Drawing : public RenderingTest {};

struct Overlap {
    std::string what;
    int redOrder;
    float redZ;
    int blueOrder;
    float blueZ;
    bool isBlueMadeFirst;
    Color onTop;
};

TEST_F(Drawing, SortsSpritesByOrderThenDistanceThenAge) {
    // The camera looks from z = -10 towards the sprites, so z = 0 is nearer than z = 1. The rules
    // are tried from strongest to weakest: a later rule is tested with the earlier ones tied, and
    // the second case gives the older sprite the higher order to show that order beats age.
    const std::vector<Overlap> cases{
        {"the higher order is drawn last", 1, 0, 0, 0, false, Red},
        {"whatever its age", 0, 0, 1, 0, true, Blue},
        {"among equal orders the nearer is drawn last", 0, 0, 0, 1, false, Red},
        {"among equals the later made is drawn last", 0, 0, 0, 0, true, Red},
    };
    for (const Overlap& overlap : cases) {
        SCOPED_TRACE(overlap.what);
        std::vector<Ref<GameObject>> made;
        if (overlap.isBlueMadeFirst) {
            made.push_back(AddSprite("Square", {0.25f, 0, overlap.blueZ}, Blue, overlap.blueOrder));
        }
        made.push_back(AddSprite("Square", {0, 0, overlap.redZ}, Red, overlap.redOrder));
        if (!overlap.isBlueMadeFirst) {
            made.push_back(AddSprite("Square", {0.25f, 0, overlap.blueZ}, Blue, overlap.blueOrder));
        }
        const auto picture = Capture();
        // The middle of the shared strip shows the winner. The next two points are covered by one
        // square alone and prove that both were drawn, since a missing square would also leave the
        // other one on top.
        EXPECT_TRUE(IsNear(At(*picture, ToScreen({0.125f, 0, 0})), overlap.onTop));
        EXPECT_TRUE(IsNear(At(*picture, ToScreen({-0.2f, 0, 0})), Red));
        EXPECT_TRUE(IsNear(At(*picture, ToScreen({0.45f, 0, 0})), Blue));
        EXPECT_TRUE(IsNear(At(*picture, ToScreen({2, 2, 0})), Black));
        for (const Ref<GameObject>& object : made) {
            Destroy(object);
        }
        // The old pair has to be gone before the next case, which puts its squares in the same
        // places and would otherwise be sorted against them.
        RunFrames();
    }
}

// The pivot is the middle of the picture: the half-unit square at x = -1 reaches from -1.25 to -1,
// red, and on to -0.75, green. Flipping mirrors about that pivot, so the sprite at x = 1 keeps its
// place and shows green first.
TEST_F(Drawing, PlacesSpritesByPivotSizeAndFlip) {
    AddSprite("Halves", {-1, 0, 0}, {});
    const Ref<SpriteRenderer> flipped = AddSprite("Halves", {1, 0, 0}, {})->GetComponent<SpriteRenderer>();
    flipped->flipX = true;
    const Ref<SpriteRenderer> stretched = AddSprite("Square", {0, -2, 0}, Blue)->GetComponent<SpriteRenderer>();
    // The size replaces the picture's own half unit: the sprite now spans x from -1 to 1 and y
    // from -2.25 to -1.75. The points at x = -1.1 and y = -2.3 lie just outside.
    stretched->size = {2, 0.5f};

    const auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1.15f, 0, 0})), Red));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-0.85f, 0, 0})), Green));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0.85f, 0, 0})), Green));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1.15f, 0, 0})), Red));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-0.9f, -2, 0})), Blue));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1.1f, -2, 0})), Black));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0, -2.3f, 0})), Black));
}

TEST_F(Drawing, BatchesNeighboursThatShareAPicture) {
    for (int index = 0; index < 20; ++index) {
        AddSprite("Square", {-2 + 0.2f * static_cast<float>(index), 1, 0}, Red);
    }
    // The statistics are read after a capture, so one is taken here for its counts and the picture
    // is dropped. Twenty sprites of two triangles make 40.
    Capture();
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::statistics().triangles, 40);

    // Small pictures and text share the atlas, so drawing them in turn still takes one draw call.
    for (int index = 0; index < 10; ++index) {
        // Sprites take the even orders 10 to 28 and labels the odd orders 11 to 29, so the two
        // kinds strictly alternate when sorted. If a change of kind ended a batch, the count would
        // rise far above one. The twenty red squares of the first half are still in the scene and
        // join the same call.
        AddSprite(index % 2 == 0 ? "Square" : "Halves", {0, -1, 0}, {}, 10 + 2 * index);
        GameObject::Create("Label")->AddComponent<TextRenderer>([&](TextRenderer& made) {
            made.text = "A";
            made.sortingOrder = 11 + 2 * index;
        });
    }
    const auto picture = Capture();
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    // The ten stacked sprites hide one another. The last, at index 9 with order 28, is a "Halves",
    // so red on the left and green on the right also prove that batching kept the sorting order.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-0.15f, -1.2f, 0})), Red));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0.15f, -1.2f, 0})), Green));
}

// Three sprites with a material of their own: a tint, a built-in shading property and a shader
// loaded from content. Differing materials cannot share a batch, hence the three draw calls
// expected at the end.
TEST_F(Drawing, MaterialsTintAndShade) {
    const Ref<SpriteRenderer> tinted = AddSprite("Square", {-1, 0, 0}, {})->GetComponent<SpriteRenderer>();
    tinted->material = Material::Create();
    tinted->material->SetColor(Shader::PropertyToID("_Color"), Green);
    const Ref<SpriteRenderer> grey = AddSprite("Square", {0, 0, 0}, Red)->GetComponent<SpriteRenderer>();
    grey->material = Material::Create();
    grey->material->SetFloat(Shader::PropertyToID("_Desaturate"), 1);

    // Shade gets the sprite's colour and returns the final one. Multiplying the whole vector by
    // color.a scales the colour along with the alpha, so uncovered parts come out as zero. The
    // sprite's red is ignored, which is why blue is expected.
    content.Write("Solid.glsl", "uniform vec4 _Tint;\n"
                                "vec4 Shade(vec4 color, vec2 uv) { return vec4(_Tint.rgb, 1.0) * color.a; }\n");
    const Ref<SpriteRenderer> shaded = AddSprite("Square", {1, 0, 0}, Red)->GetComponent<SpriteRenderer>();
    shaded->material = Material::Create(Resources::Load<Shader>("Solid.glsl"));
    shaded->material->SetColor(Shader::PropertyToID("_Tint"), Blue);

    const auto picture = Capture();
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1, 0, 0})), Green));
    // Pure red turns into its luminance: 1 * 0.299 + 0 * 0.587 + 0 * 0.114 = 0.299 in each
    // channel. The tolerance is tighter than the default so that a plain average, 0.333, would
    // fail.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0, 0, 0})), {0.299f, 0.299f, 0.299f, 1}, 0.02f));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1, 0, 0})), Blue));
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);
}

// A shader that fails to compile costs its own sprite and nothing else: the place stays the
// background's black and the neighbour is still drawn. The error is looked for after the capture,
// and ElementsAre demands exactly one message, so a report repeated within the frame would fail.
TEST_F(Drawing, BrokenShaderIsReportedAndSkipped) {
    content.Write("Broken.glsl", "vec4 Shade(vec4 color, vec2 uv) { return undefinedThing; }\n");
    const Ref<SpriteRenderer> broken = AddSprite("Square", {0, 0, 0}, Red)->GetComponent<SpriteRenderer>();
    broken->material = Material::Create(Resources::Load<Shader>("Broken.glsl"));
    AddSprite("Square", {1, 0, 0}, Blue);

    const auto picture = Capture();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken does not compile")));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0, 0, 0})), Black));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1, 0, 0})), Blue));
}

TEST_F(Drawing, LinesFollowTheirGradientAndWidth) {
    const Ref<LineRenderer> line = GameObject::Create("Line")->AddComponent<LineRenderer>([](LineRenderer& made) {
        made.positions = {{-2, 0, 0}, {2, 0, 0}};
        made.width = 0.5f;
        made.roundCaps = false;
        made.colorGradient.colorKeys = {{Red, 0}, {Blue, 1}};
    });
    auto picture = Capture();
    // The gradient runs along the line's length: x = -1.9 is 0.1 of 4 units from the start, or
    // 0.025 of the way, giving 0.975 red and 0.025 blue.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-1.9f, 0, 0})), {0.975f, 0, 0.025f, 1}));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0, 0, 0})), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({1.9f, 0, 0})), {0.025f, 0, 0.975f, 1}));
    // Half of the width of 0.5 lies on either side, so the edge is at y = 0.25: 0.2 is inside and
    // 0.32 outside. With flat ends the line stops at x = -2, leaving -2.1 black.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0, 0.2f, 0})), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({0, 0.32f, 0})), Black));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-2.1f, 0, 0})), Black));

    line->roundCaps = true;
    picture = Capture();
    // A round cap adds a half disc of radius 0.25 beyond the end. The point 0.15 past the end is
    // inside it; the one at 0.2 along and 0.2 up is about 0.283 away and outside, where a square
    // cap would have covered it.
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-2.15f, 0, 0})), Red));
    EXPECT_TRUE(IsNear(At(*picture, ToScreen({-2.2f, 0.2f, 0})), Black));
}

TEST_F(Drawing, CamerasDrawIntoTargetsThatCanBeReadBack) {
    const Ref<RenderTexture> target = RenderTexture::Create(64, 64);
    const Ref<GameObject> eye = GameObject::Create("Target Camera");
    eye->transform()->position({0, 0, -10});
    const Ref<Camera> second = eye->AddComponent<Camera>([&](Camera& made) {
        made.targetTexture = target;
        made.orthographicSize = 1;
        made.backgroundColor = Green;
    });
    AddSprite("Square", {0, 0, 0}, Red);

    // Rendering is asked of this camera directly, without a screen capture, and the pixels are
    // then read from its texture.
    second->Render();
    Bitmap picture;
    picture.ReadPixels(*target);
    ASSERT_EQ(picture.width(), 64);
    // Two units across 64 pixels: the half-unit square covers the middle 16.
    EXPECT_TRUE(IsNear(picture.GetPixel(32, 32), Red));
    // The square covers columns 24 to 39, so column 25 is just inside its left edge and 22 just
    // outside.
    EXPECT_TRUE(IsNear(picture.GetPixel(25, 32), Red));
    EXPECT_TRUE(IsNear(picture.GetPixel(22, 32), Green));
    EXPECT_TRUE(IsNear(picture.GetPixel(2, 60), Green));
}

/// Draws text on the screen the way the interface does.
class TextOverlay final : public Tracked, public IOverlay {
public:
    int overlayOrder() const override { return 0; }
    // The fields are read again on each draw, so a test can change the layout or paint between
    // captures without adding the overlay anew.
    void DrawOverlay(DrawList& list) override { list.AddText(layout, origin, paint); }

    TextLayout layout;
    Vector2 origin;
    TextPaint paint;
};

// Counts of white and red pixels, with the horizontal extent of the white ones. The bounds start
// inverted so that the first white pixel replaces both; without one, left stays greater than
// right, and bounds checks such as left >= 20 would pass on an empty picture. Check the white
// count as well.
struct Ink {
    int white = 0;
    int red = 0;
    float left = 1e9f;
    float right = -1e9f;
};

Ink InkOf(const Bitmap& picture) {
    Ink ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color pixel = picture.GetPixel(x, y);
            // Blue is not looked at: red and green together count as white, red alone as red.
            // Outline pixels therefore do not widen the extent.
            if (pixel.r > 0.5f && pixel.g > 0.5f) {
                ++ink.white;
                ink.left = std::min(ink.left, static_cast<float>(x));
                ink.right = std::max(ink.right, static_cast<float>(x));
            } else if (pixel.r > 0.5f) {
                ++ink.red;
            }
        }
    }
    return ink;
}

TEST_F(Drawing, TextShowsItsVisibleCharactersWithOutlineAndFallback) {
    TextOverlay overlay;
    // The overlay is a local of this test and is handed over by address, so it has to be removed
    // at the end. The checks use EXPECT, which carries on after a failure; a failing ASSERT would
    // return before the removal.
    Graphics::AddOverlay(&overlay);
    overlay.layout.Set("HH", {.fontSize = 80, .alignment = TextAlignment::Left});
    overlay.origin = {20, 200};
    overlay.paint.color = Color::White();

    const Ink whole = InkOf(*Capture());
    EXPECT_GT(whole.white, 400);
    EXPECT_EQ(whole.red, 0);
    EXPECT_GE(whole.left, 20);
    EXPECT_LE(whole.right, 20 + overlay.layout.size().x);

    overlay.paint.maxVisibleCharacters = 1;
    const Ink first = InkOf(*Capture());
    // Both letters are the same, so showing one should leave half of the white pixels, give or
    // take a tenth of the whole. Its ink must also end before the place where the second letter
    // starts.
    EXPECT_NEAR(static_cast<float>(first.white), static_cast<float>(whole.white) / 2, whole.white * 0.1f);
    EXPECT_LE(first.right, 20 + overlay.layout.characters()[1].position.x);

    overlay.paint.maxVisibleCharacters = std::numeric_limits<int>::max();
    overlay.paint.outlineColor = Red;
    overlay.paint.outlineWidth = 0.08f;
    const Ink outlined = InkOf(*Capture());
    EXPECT_GT(outlined.red, whole.white / 3);

    // Neither Latin face has these; the Chinese fallback draws them.
    overlay.layout.Set("中文", {.fontSize = 80});
    // With the outline off, the count below measures the fill of the glyphs alone.
    overlay.paint.outlineWidth = 0;
    EXPECT_GT(InkOf(*Capture()).white, 300);
    Graphics::RemoveOverlay(&overlay);
}

TEST_F(Drawing, WorldTextIsCentredOnItsObject) {
    GameObject::Create("Label")->AddComponent<TextRenderer>([](TextRenderer& made) {
        made.text = "OOOO";
        made.fontSize = 100;
    });
    // The text is four equal, symmetric letters, so the middle of its ink is the middle of the
    // text, to within two pixels. The white count comes first because the starting bounds of an
    // empty picture average to zero.
    const Ink ink = InkOf(*Capture());
    EXPECT_GT(ink.white, 100);
    const float centre = ToScreen({0, 0, 0}).x;
    EXPECT_NEAR((ink.left + ink.right) / 2, centre, 2);
}

} // namespace

namespace {

/// Draws the camera's renderers a second time, into a target of its own, in a shader's flat colour.
class CopyFeature final : public RenderFeature {
public:
    class Pass final : public RenderPass {
    public:
        // The target is set before the clear so that the clear lands on it. Opaque black then
        // marks the places where the pass drew nothing.
        void Configure(RenderContext& context) override {
            context.SetTarget(target);
            context.Clear({0, 0, 0, 1});
        }
        void Execute(RenderContext& context) override {
            const std::string tags[] = {"DepthOnly"};
            context.DrawRenderers({.queue = queue}, tags, material);
            ++executed;
        }

        Ref<RenderTexture> target;
        Ref<Material> material;
        RenderQueueRange queue = RenderQueueRange::All;
        int executed = 0;
    };

    // The queue receives a plain pointer to a member, so the feature has to outlive the rendering
    // that uses it.
    void AddRenderPasses(std::vector<RenderPass*>& queue, const Camera&) override { queue.push_back(&pass); }

    Pass pass;
};

TEST_F(Drawing, PassesDrawTheCamerasRenderersWithAnotherMaterial) {
    const Ref<CopyFeature> feature = Resources::Create<CopyFeature>();
    // The copy has the screen's size, so the points from ToScreen fit both pictures.
    feature->pass.target = RenderTexture::Create(width, height);
    content.Write("Flat.glsl", "vec4 Shade(vec4 color, vec2 uv) { return vec4(0.0, 0.0, 1.0, 1.0) * color.a; }\n");
    feature->pass.material = Material::Create(Resources::Load<Shader>("Flat.glsl"));
    GameObject::Create("Configuration")->AddComponent<RendererConfiguration>([&](RendererConfiguration& made) {
        made.features = {feature};
    });
    AddSprite("Square", {-1, 0, 0}, Red);
    const Ref<SpriteRenderer> opaque = AddSprite("Square", {1, 0, 0}, Green)->GetComponent<SpriteRenderer>();
    opaque->material = Material::Create();
    opaque->material->blend = BlendMode::Opaque;

    const auto screen = Capture();
    EXPECT_EQ(feature->pass.executed, 1);
    EXPECT_TRUE(IsNear(At(*screen, ToScreen({-1, 0, 0})), Red));
    EXPECT_TRUE(IsNear(At(*screen, ToScreen({1, 0, 0})), Green));
    Bitmap copy;
    copy.ReadPixels(*feature->pass.target);
    // Both sprites appear in the copy in the pass's flat blue, while the screen keeps their own
    // red and green.
    EXPECT_TRUE(IsNear(At(copy, ToScreen({-1, 0, 0})), Blue));
    EXPECT_TRUE(IsNear(At(copy, ToScreen({1, 0, 0})), Blue));
    EXPECT_TRUE(IsNear(At(copy, ToScreen({0, 0, 0})), Black));

    feature->pass.queue = RenderQueueRange::Opaque;
    Capture();
    copy.ReadPixels(*feature->pass.target);
    // This place was blue in the previous copy. Black now shows both that the blended sprite was
    // filtered out and that the target was cleared again.
    EXPECT_TRUE(IsNear(At(copy, ToScreen({-1, 0, 0})), Black));
    EXPECT_TRUE(IsNear(At(copy, ToScreen({1, 0, 0})), Blue));
}

} // namespace
