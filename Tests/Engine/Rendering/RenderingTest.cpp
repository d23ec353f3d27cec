/*
 * Sets up the shared world for the picture tests: an offscreen host, an empty scene, a main camera
 * and two small pictures. The host takes its size from the fixture's fields, and Resize keeps the
 * two in step. Tests then add sprites, capture the screen and compare single pixels.
 */
#include "Tests/Engine/Rendering/RenderingTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Tests/Engine/Rendering/DriverLeaks.h"

using namespace Engine;

void RenderingTest::SetUp() {
    // One world unit is 200 design pixels, so each picture is half a unit square.
    content.Write("Square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="100" height="100" fill="#ffffff"/></svg>)");
    content.Write("Halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#00ff00"/></svg>)");
    EngineTest::SetUp();
    // This searches the libraries already loaded, so it has to follow the base set-up; before the
    // driver is loaded there would be nothing to pin.
    KeepGraphicsDriversLoaded();
    LoadScene("[]");
    const Ref<GameObject> eye = GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    // Set back along z, so that sprites placed at z = 0 are in front of the camera.
    eye->transform()->position({0, 0, -10});
    camera = eye->AddComponent<Camera>([](Camera& made) { made.backgroundColor = {0, 0, 0, 1}; });
    square = Resources::Load<Sprite>("Square.svg");
    halves = Resources::Load<Sprite>("Halves.svg");
}

std::unique_ptr<HeadlessHost> RenderingTest::MakeHost() {
    UseFewRenderingThreads();
    auto made = std::make_unique<OffscreenHost>(data.path(), seed);
    made->screenInfo = {width, height, 400};
    return made;
}

// Needs the host, so call it after SetUp.
void RenderingTest::Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    host->screenInfo.width = newWidth;
    host->screenInfo.height = newHeight;
}

std::unique_ptr<Bitmap> RenderingTest::Capture() {
    auto picture = std::make_unique<Bitmap>();
    Graphics::CaptureScreen(*picture);
    return picture;
}

Ref<GameObject> RenderingTest::AddSprite(const std::string& picture, Vector3 position, Color color, int sortingOrder) {
    const Ref<GameObject> object = GameObject::Create(picture);
    object->transform()->position(position);
    // A name other than "Halves" shows the square, without an error.
    const Ref<Sprite> shown = picture == "Halves" ? halves : square;
    object->AddComponent<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.sprite = shown;
        renderer.color = color;
        renderer.sortingOrder = sortingOrder;
    });
    return object;
}

// Alpha is not compared. The default tolerance of 0.06 allows about 15 steps of 255.
bool RenderingTest::IsNear(Color actual, Color expected, float tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

Color RenderingTest::At(const Bitmap& picture, Vector2 point) {
    // Rounds down to the pixel that contains the point: 108.7 falls in pixel 108.
    return picture.GetPixel(FloorToInt(point.x), FloorToInt(point.y));
}
