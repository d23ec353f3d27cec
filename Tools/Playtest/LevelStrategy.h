#pragma once

#include "Tools/Playtest/Observation.h"
#include "Tools/Playtest/PlayStyle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Playtest {

class Hand;
class LevelLog;
struct Summary;

/// How the scripted player gets through levels: it judges what it sees and acts only through the hand.
class LevelStrategy {
public:
    /// What the strategy made of the latest frame.
    struct Verdict {
        enum class Kind {
            Playing,
            LevelWon,
            LevelLost,
            /// No level can be started or ended from here; `reason` says why.
            Stuck,
        };
        Kind kind = Kind::Playing;
        std::string reason;
    };

    virtual ~LevelStrategy() = default;

    /// Called after each frame once start-up has ended and the hand has played out its last gesture.
    virtual Verdict Play(const Observation& seen, Hand& hand) = 0;
    /// True on a screen that waits for the player, where standing still is not a stall.
    virtual bool IsWaitingForPlayer(const Observation& seen) const = 0;
    /// Called after every frame once start-up has ended, also while the hand plays out a gesture.
    virtual void Watch(const Observation& /*seen*/) {}
    /// Adds what the strategy counted to the run's summary.
    virtual void Report(Summary& /*summary*/) const {}
    /// Tells the log what the player chose at each item pick from now on.
    virtual void NotePicksIn(LevelLog& /*log*/) {}
};

/// The strategy for the game as it stands, playing in the given style and drawing its choices from the seed.
std::unique_ptr<LevelStrategy> MakeLevelStrategy(uint64_t seed, PlayStyle style = PlayStyle::Mixed);

} // namespace Playtest
