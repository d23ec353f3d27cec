#pragma once

#include "Tests/Support/EngineTest.h"

/// The whole game on the headless host, booted from the shipped content.
class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void RegisterTypes(Engine::TypeRegistry& types) override;
    std::filesystem::path contentFolder() const override;

    /// Starts a fresh application on the content in force.
    void Reboot();
    /// Plays from a copy of the shipped content in `content`, so that a test may add scenes of its own.
    /// Call it before SetUp boots.
    void UseCopyOfShippedContent();
    /// Runs frames until start-up is announced; false when it never is.
    [[nodiscard]] bool RunUntilBooted(double seconds = 10);
    /// Runs frames until no loading screen is left, active or not; false when one still is.
    [[nodiscard]] bool RunUntilLoadingScreenGone(double seconds = 5);
    /// Whether an object stands at that path, active or not.
    static bool IsLoaded(std::string_view path);
    /// Writes a file of the content in force, making its folder where there is none.
    void WriteContent(const std::string& path, const std::string& text);
    /// Loads the shipped board as a stage loads it, over a scene "Stage" of the core scene's child container, a camera
    /// of the board's height with these further fields (JSON, after a comma) and these further objects (JSON, each
    /// after a comma). False when the board does not load.
    [[nodiscard]] bool LoadShippedBoard(std::string_view objects = "", std::string_view cameraFields = "");
    /// Play begins as the menu begins it, with one shuriken to throw.
    void BeginPlayWithOneShuriken();
    /// Where the main camera shows that point of the world, in screen pixels.
    static Engine::Vector2 ScreenAt(Engine::Vector3 world);

    /// How often start-up has been announced since this application began.
    int bootsDone = 0;
    /// Left empty, the shipped content is used.
    std::filesystem::path contentOverride;
    /// Set before SetUp, the game starts on an empty data folder, as a new player's does, with both of its tutorials
    /// still to come; otherwise the player has been through them already.
    bool newPlayer = false;

private:
    void CountBoots();
    void MarkTutorialsDone();
    Engine::Lifetime _listener;
};
