#pragma once

#include "Engine/Core/Ref.h"

namespace Kelmaro {
class TutorialAction;
class TutorialBrain;
} // namespace Kelmaro

namespace Playtest {

class Hand;

/// Follows the tutorial step on screen as a person does: reads a text and taps it away, taps the button that a
/// hint points at, and leaves to the level play what the step waits for in the game, such as a throw or a Play press.
class TutorialFollower {
public:
    /// What the step on screen asks of the player now.
    enum class Ask {
        /// No step asks anything: play on.
        Nothing,
        /// The hand has been given what the step asks for.
        Followed,
        /// A step is showing and the game should be left alone for a moment.
        Hold,
    };

    /// Frames in which a person reads a hint before following it: longer than a picture waits for a screen to
    /// settle, so that the pictures show each hint faded in.
    static constexpr int ReadFrames = 100;
    /// Frames after which a step that the player was to follow counts as missed; the player then plays on.
    static constexpr int PatienceFrames = 600;

    /// Call after every frame, also while a gesture plays out, so that no start, end or missed step goes unseen.
    void Watch();
    /// Call once the hand is idle.
    Ask Follow(Hand& hand);
    /// True while a step is on screen that the player is to follow and has not missed; standing still then is no
    /// stall.
    bool IsWaitingForPlayer() const;

    int started() const { return _started; }
    int completed() const { return _completed; }
    int missed() const { return _missed; }

private:
    Ask FollowClick(Hand& hand);

    Engine::Ref<Kelmaro::TutorialBrain> _brain;
    Engine::Ref<Kelmaro::TutorialAction> _step;
    int _stepFrames = 0;
    bool _stepMissed = false;
    int _started = 0;
    int _completed = 0;
    int _missed = 0;
};

} // namespace Playtest
