#pragma once

#include "Tests/Play/GameTest.h"
#include "Tools/Playtest/Hand.h"
#include "Tools/Playtest/Observation.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The shipped game played by pointer input alone, as a person plays it, from a copy of the shipped content that a
/// test may change before the game opens. The player answers the sling and the item pick by itself, sits through ads
/// and closes them; every other choice (start, revive, decline, double, collect, pause) is the test's to press.
class RunDriver : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Rewrites a content file; the game reads it at the next OpenGame.
    void Edit(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& change);
    /// The enemy templates that give their own health, each as a content path.
    std::vector<std::string> EnemyTemplates() const;
    /// Every shipped enemy falls to the first hit.
    void MakeEnemiesFrail();
    /// Every enemy outlasts the hero and fells it with one blow, which the hero never dodges.
    void MakeEnemiesDeadly();
    /// Starts the game on the content in force (again, after edits) and waits until its menu takes presses.
    void OpenGame();

    /// Presses the first button of that class that a person could press now, and waits for it to be heard.
    /// False when there is none.
    [[nodiscard]] bool Press(std::string_view className);
    /// Plays frames, throwing and picking as the level asks, until `done` holds. False after `seconds` of play
    /// without it.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, double seconds = 300);
    /// Presses Play in the menu and waits until the level's sling first waits for a pull.
    [[nodiscard]] bool StartLevel();
    /// Plays until the level asks for a choice: the revive offer or the end screen.
    [[nodiscard]] bool PlayToTheNextChoice(double seconds = 300);
    /// Sits through the ad on screen and closes it once it has paid out.
    [[nodiscard]] bool WatchTheAd();
    /// Runs frames, handing the host the gestures due on each.
    void Step(int frames = 1);

    Playtest::Observation Seen() const { return Playtest::Observation::Read(bootsDone); }
    /// The text of a label, found by its path.
    static std::string TextOf(std::string_view path);
    static int OwnedCoins();
    static int RunCoins();

    /// The player's finger; made anew for each host.
    std::unique_ptr<Playtest::Hand> hand;
    /// Throws made since the game opened; they turn a little from one to the next, so that the board is not hit in
    /// the same place every time.
    int throws = 0;
    /// Offers tapped in the item pick on screen.
    size_t picksTried = 0;
};
