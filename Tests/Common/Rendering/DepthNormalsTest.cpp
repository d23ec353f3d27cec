/*
 * Renders a small scene whose renderer carries the depth-normals feature followed by a reader,
 * then checks the normals and depths decoded at chosen world points. The reader's pass copies the
 * feature's target into a bitmap while the camera draws, and SampleAt turns a world point into a
 * pixel of that bitmap and decodes it. The bitmap is filled during Capture, so the camera planes,
 * the scene and the reader reference have to be set up before it, and samples taken after it.
 */
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/RenderPass.h"
#include "Tests/Engine/Rendering/RenderingTest.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Rendering/DepthNormalsFeature.h"

using namespace Engine;

namespace {

/// Reads back the depths and normals at the end of the camera's drawing, before the target is let go.
class DepthNormalsReader final : public RenderFeature {
public:
    class Pass final : public RenderPass {
    public:
        // The pixels are copied out here because the target is a temporary one, while the bitmap
        // outlasts the drawing and can be read by the test.
        void Execute(RenderContext& context) override {
            picture.ReadPixels(*context.GetTemporaryTarget("_DepthNormalsTexture", FilterMode::Point), true);
            ++reads;
        }

        Bitmap picture;
        // Lets the test tell a picture that was read once from one that was not read at all.
        int reads = 0;
    };

    // The queue gets a plain pointer to a member, so the feature has to outlive the drawing that
    // uses the queue.
    void AddRenderPasses(std::vector<RenderPass*>& queue, const Camera&) override { queue.push_back(&pass); }

    Pass pass;
};

class DepthNormals : public RenderingTest {
protected:
    // The scene text names its components and features by type, and the reader belongs to this
    // test, so it is registered beside the common types.
    void RegisterTypes(TypeRegistry& types) override {
        Kelmaro::Common::RegisterCommonTypes(types);
        types.Add<DepthNormalsReader>();
    }

    /// A quad two units wide in the x-y plane, drawn with a material of its own.
    static std::string Quad(std::string_view name, Vector3 position, Vector3 rotation, std::string_view material,
                            int sortingOrder = 0) {
        // Doubled braces come out as single ones. The material goes in unquoted, so it has to be a
        // complete JSON object. The corners run from -1 to 1 about the position, so a quad at x =
        // 2 covers 1 to 3 before it is turned.
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "rotation": [{}, {}, {}], "components": {{
            "MeshFilter": {{"sharedMesh": {{"type": "Mesh", "vertices": [[-1, -1, 0], [1, -1, 0], [1, 1, 0], [-1, 1, 0]],
                                              "triangles": [0, 1, 2, 0, 2, 3]}}}},
            "MeshRenderer": {{"material": {}, "sortingOrder": {}}}}}}})",
                           name, position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, material,
                           sortingOrder);
    }

    DepthNormalsFeature::Sample SampleAt(Vector3 world) const {
        const Bitmap& picture = reader->pass.picture;
        return DepthNormalsFeature::Decode(At(picture, ToScreen(world)));
    }

    /// The depth of a point at that distance in front of the camera, whose planes are 1 and 21 units away.
    static float DepthAt(float distance) { return (distance - 1) / 20; }

    Ref<DepthNormalsReader> reader;
};

TEST_F(DepthNormals, OpaqueSurfacesLeaveTheirNormalsAndDepthsForLaterPasses) {
    // These two planes are the ones DepthAt assumes, so changing either means changing its
    // formula.
    camera->nearClipPlane = 1;
    camera->farClipPlane = 21;
    constexpr std::string_view Opaque = R"({"type": "Material", "blend": "Opaque"})";
    LoadScene(fmt::format(
        R"([{{"name": "Renderer", "components": {{"RendererConfiguration": {{"features": [
                {{"type": "DepthNormalsFeature"}}, {{"type": "DepthNormalsReader"}}]}}}}}},
            {}, {}, {}, {}, {},
            {{"name": "Glass", "position": [-2, 2, -1], "scale": 2, "components": {{"SpriteRenderer": {{"sprite": "Square.svg"}}}}}},
            {{"name": "Tile", "position": [-2, -2, -2], "scale": 2, "components": {{
                "SpriteRenderer": {{"sprite": "Square.svg", "material": {}}}}}}}])",
        Quad("Facing", {-2, 2, 0}, {0, 0, 0}, Opaque), Quad("Tilted", {2, 2, 0}, {0, 60, 0}, Opaque),
        Quad("Backwards", {2, -2, 0}, {0, 180, 0}, Opaque),
        Quad("Untagged", {0, -3.5f, 0}, {0, 0, 0}, R"({"type": "Material", "blend": "Opaque", "passTags": []})"),
        // Drawn after the surface that hides half of it.
        Quad("Behind", {-2, 3.5f, 3}, {0, 0, 0}, Opaque, 1), Opaque));
    // The index follows the order of the features in the scene text, where the reader stands
    // second.
    reader = Find<RendererConfiguration>("Renderer")->features[1].As<DepthNormalsReader>();
    const auto screen = Capture();
    // An assertion, since the samples below mean nothing if the pass did not fill the picture.
    ASSERT_EQ(reader->pass.reads, 1);
    EXPECT_TRUE(IsNear(At(*screen, ToScreen({-2.6f, 2.6f, 0})), Color::White())) << "the camera still draws as before";

    struct Expected {
        std::string what;
        Vector3 at;
        Vector3 normal;
        float depth;
        /// A sloping surface changes its depth across the pixel that is read.
        float tolerance = 0.001f;
    };
    // The quad's normal (0, 0, -1), turned 60 degrees about y, becomes (-sin 60, 0, -cos 60),
    // about (-0.866, 0, -0.5).
    const float sin60 = std::sin(Pi / 3);
    // Surfaces at z = 0 are 10 units from the camera, so the one at z = 3 is 13 away and the tile
    // at z = -2 is 8 away. On the tilted quad, a quarter unit along x is 0.25 / cos 60 = 0.5 along
    // the surface, which brings it 0.5 * sin 60 = 0.433 nearer, to a depth of about 0.428.
    const std::vector<Expected> cases{
        {"a surface facing the camera, in front of one drawn after it", {-2.6f, 2.6f, 0}, {0, 0, -1}, DepthAt(10)},
        {"where nothing hides the one behind", {-2, 4, 0}, {0, 0, -1}, DepthAt(13)},
        {"under a translucent picture, which is not opaque", {-2, 2, 0}, {0, 0, -1}, DepthAt(10)},
        {"a surface turned 60 degrees about y, at its centre", {2, 2, 0}, {-sin60, 0, -0.5f}, DepthAt(10), 0.003f},
        {"and a quarter unit to the right, nearer the camera",
         {2.25f, 2, 0},
         {-sin60, 0, -0.5f},
         DepthAt(10 - 0.5f * sin60),
         0.003f},
        {"a surface seen from behind faces the camera too", {2, -2, 0}, {0, 0, -1}, DepthAt(10)},
        {"an opaque picture", {-2, -2, 0}, {0, 0, -1}, DepthAt(8)},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.what);
        const DepthNormalsFeature::Sample sample = SampleAt(expected.at);
        EXPECT_NEAR(sample.normal.x, expected.normal.x, 0.02f);
        EXPECT_NEAR(sample.normal.y, expected.normal.y, 0.02f);
        EXPECT_NEAR(sample.normal.z, expected.normal.z, 0.02f);
        EXPECT_NEAR(sample.depth, expected.depth, expected.tolerance);
    }

    // The first point lies beside all the surfaces, the second at the centre of the quad whose
    // material has an empty tag list. Both the raw colour and its decoded depth are checked, as
    // later passes rely on a cleared pixel decoding to 1.
    for (const Vector3& empty : {Vector3{0, 4, 0}, Vector3{0, -3.5f, 0}}) {
        SCOPED_TRACE("nothing there, or a material outside depth passes");
        EXPECT_EQ(At(reader->pass.picture, ToScreen(empty)), (Color{0, 0, 0, 1})) << "cleared to opaque black";
        EXPECT_FLOAT_EQ(SampleAt(empty).depth, 1) << "as far as the far plane";
    }
}

} // namespace
