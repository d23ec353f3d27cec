#pragma once

#include "Tests/Play/PictureTest.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"

#include <cmath>

/// The booted shipped game drawn for real on a strip of the fight's shape, before a backdrop of one colour, so that a
/// picture tells where the fighters stand. With PLONKY_SCREENSHOTS set to a folder, the pictures are also saved there.
class FightStripTest : public PictureTest<> {
protected:
    /// The strip's background, as the camera's "backgroundColor".
    static constexpr const char* Backdrop = "#3a6d8c";

    Engine::ScreenInfo pictureScreen() const override { return {540, 960, 400}; }

    void SetUp() override {
        UseCopyOfShippedContent();
        PictureTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
    }

    /// Play begins, with the stand-in window of play hidden: it would cover the whole strip.
    void BeginPlay() {
        Engine::SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>().SetState(Kelmaro::GameState::Gameplay);
        RunFrames(1);
        if (IsLoaded("Gameplay")) {
            Find("Gameplay")->SetActive(false);
        }
    }

    /// Whether the picture shows something other than the backdrop where the world point lies.
    static bool Covered(const Engine::Bitmap& picture, Engine::Vector3 world) {
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        const Engine::Color colour = picture.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const Engine::Color backdrop{0x3a / 255.0f, 0x6d / 255.0f, 0x8c / 255.0f, 1.0f};
        return std::abs(colour.r - backdrop.r) + std::abs(colour.g - backdrop.g) + std::abs(colour.b - backdrop.b) >
               0.1f;
    }
};
