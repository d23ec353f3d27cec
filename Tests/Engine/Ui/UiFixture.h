#pragma once

#include "Engine/Ui/RectTransform.h"
#include "Tests/Support/EngineTest.h"

/// An application on a screen of a chosen size, with helpers that drive the pointer in screen pixels.
class UiTest : public EngineTest {
protected:
    std::unique_ptr<Engine::HeadlessHost> MakeHost() override {
        auto made = EngineTest::MakeHost();
        made->screenInfo = {screenWidth, screenHeight, 400};
        return made;
    }

    /// A scene with one screen canvas named "Ui" that takes the pointer, holding these objects (a JSON list).
    void LoadCanvas(std::string_view children) {
        LoadScene(fmt::format(R"([{{"name": "Ui", "components": {{"RectTransform": {{}}, "Canvas": {{}},
                                     "GraphicRaycaster": {{}}}}, "children": {}}}])",
                              children));
        RunFrames();
    }

    void Press(Engine::Vector2 screen) {
        host->PointerDown(screen);
        RunFrames();
    }
    void Move(Engine::Vector2 screen) {
        host->PointerMove(screen);
        RunFrames();
    }
    void Release(Engine::Vector2 screen) {
        host->PointerUp(screen);
        RunFrames();
    }
    /// Moves in even steps, one frame each.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }

    /// The rectangle in the canvas's own design pixels, from its lower left corner.
    static Engine::Rect DesignRectOf(std::string_view path);

    int screenWidth = 1080;
    int screenHeight = 1920;
};
