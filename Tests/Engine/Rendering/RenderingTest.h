#pragma once

#include "Engine/Host/OffscreenHost.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Tests/Support/EngineTest.h"

// Plain colours, which the checks of the pictures tell apart at once.
inline constexpr Engine::Color Red{1, 0, 0, 1};
inline constexpr Engine::Color Green{0, 1, 0, 1};
inline constexpr Engine::Color Blue{0, 0, 1, 1};
inline constexpr Engine::Color Black{0, 0, 0, 1};

/// An application that draws offscreen, with a main camera at the origin and a few plain pictures in its content.
class RenderingTest : public EngineTest {
protected:
    void SetUp() override;
    std::unique_ptr<Engine::HeadlessHost> MakeHost() override;

    /// Sets the window's size for the next capture.
    void Resize(int width, int height);
    std::unique_ptr<Engine::Bitmap> Capture();
    /// A sprite renderer showing the picture at a place, with a colour and a sorting order.
    Engine::Ref<Engine::GameObject> AddSprite(const std::string& picture, Engine::Vector3 position, Engine::Color color,
                                              int sortingOrder = 0);
    Engine::Vector2 ToScreen(Engine::Vector3 world) const { return Engine::Vector2{camera->WorldToScreenPoint(world)}; }

    /// Near enough in every channel, since edges are smoothed.
    static bool IsNear(Engine::Color actual, Engine::Color expected, float tolerance = 0.06f);
    static Engine::Color At(const Engine::Bitmap& picture, Engine::Vector2 point);

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Sprite> square;
    /// Red on its left half, green on its right.
    Engine::Ref<Engine::Sprite> halves;
    int width = 216;
    int height = 384;
};
