#pragma once

#include "_Game/Sources/Features/CombatClock/Components/CombatClockState.h"
#include "_Game/Sources/Features/GameState/Components/GameResult.h"
#include "_Game/Sources/Features/GameState/Components/GameState.h"
#include "_Game/Sources/Features/GameState/Components/GameSubState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Playtest {

/// Where the game stands, as read after a frame. Reading it changes nothing in the game.
struct Observation {
    /// Start-up has been announced and the core scene is loaded.
    bool booted = false;
    /// How often start-up has been announced since the application began; a restart counts again.
    int boots = 0;
    Kelmaro::GameState state = Kelmaro::GameState::None;
    Kelmaro::GameSubState subState = Kelmaro::GameSubState::None;
    Kelmaro::GameResult result = Kelmaro::GameResult::None;
    /// The fight's turn while a level is played; None elsewhere.
    Kelmaro::CombatClockState clock = Kelmaro::CombatClockState::None;
    bool paused = false;
    std::vector<std::string> scenes;
    /// In the main menu, the tab whose page is open, such as "Upgrades", and a popup over it, such as "LevelUpPopup".
    std::string menuPage;
    std::string popup;
    /// The name of the tutorial step on screen, or empty.
    std::string tutorialStep;

    /// The screen and the phase on it, such as "MainMenu", "MainMenu-Upgrades-RewardPopup", "Gameplay-ShurikenSpin",
    /// "Gameplay-ItemPick" or "GameOver-Success", with the tutorial step after it ("Gameplay-ShurikenSpin-Tutorial-
    /// ReadWelcome"); "Loading" before start-up ends.
    std::string phaseName() const;
    /// Changes whenever the game moves on from one phase to another, a scene load or a restart included.
    uint64_t progressMark() const;

    /// Reads the running application; `boots` comes from whoever counts the announcements.
    static Observation Read(int boots);
};

} // namespace Playtest
