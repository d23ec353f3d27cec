#include "Tools/Playtest/StallDetector.h"

#include <gmock/gmock.h>

namespace {

using Playtest::StallDetector;

/// One stretch of frames that all look the same to the detector.
struct Stretch {
    int frames;
    bool paused = false;
    bool waiting = false;
    uint64_t progress = 1;
};

struct StallCase {
    std::string name;
    std::vector<Stretch> stretches;
    /// The frame numbers, counted from 1 over all stretches, on which a stall is told.
    std::vector<int> stallFrames;
};

class StallDetectorTest : public testing::TestWithParam<StallCase> {};

// One frame is a second, so that the limit of 60 is 60 frames of the same progress after the first.
TEST_P(StallDetectorTest, TellsAStallAfterAMinuteOfPlayThatGoesNowhere) {
    StallDetector detector;
    std::vector<int> told;
    int frame = 0;
    for (const Stretch& stretch : GetParam().stretches) {
        for (int i = 0; i < stretch.frames; ++i) {
            ++frame;
            if (detector.Update(1.0, stretch.paused, stretch.waiting, stretch.progress)) {
                told.push_back(frame);
            }
        }
    }
    EXPECT_EQ(told, GetParam().stallFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StallDetectorTest,
    testing::Values(StallCase{"StuckForTwoMinutes", {{121}}, {61, 121}}, StallCase{"JustShortOfTheLimit", {{60}}, {}},
                    StallCase{"MovingOnStartsTheCountAgain",
                              {{50, false, false, 1}, {50, false, false, 2}, {11, false, false, 2}},
                              {111}},
                    StallCase{"WaitingForThePlayerIsNoStall", {{30}, {200, false, true}, {60}}, {290}},
                    StallCase{"PausedTimeDoesNotCount", {{30}, {500, true}, {31}}, {561}}),
    [](const testing::TestParamInfo<StallCase>& info) { return info.param.name; });

} // namespace
