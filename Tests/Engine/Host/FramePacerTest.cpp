#include "Engine/Host/FramePacer.h"

#include <gmock/gmock.h>

namespace {

constexpr double Period = 1.0 / 60;

struct PaceCase {
    std::string what;
    /// When the frame begins, in periods after the previous frame's due time.
    double lateness;
    double counted;
    /// When the frame after it is due, in periods after this frame's due time.
    double nextDue;
};

TEST(FramePacer, CountsEvenFramesAsEvenAndNeverMakesUpForALongOne) {
    const std::vector<PaceCase> cases{
        {"on time", 0, Period, 1},
        {"woken a little late", 0.06, Period, 1},
        {"woken a little early", -0.06, Period, 1},
        {"one frame missed", 1.03, 2 * Period, 1.03 + 1},
        {"a long hitch", 20.4, 21.4 * Period, 1.4 + 20},
    };
    for (const PaceCase& pace : cases) {
        Engine::FramePacer pacer;
        const double start = 100;
        EXPECT_DOUBLE_EQ(pacer.BeginFrame(start, Period), Period) << "the first frame counts as one period";
        const double due = pacer.DueTime(Period);
        ASSERT_NEAR(due, start + Period, 1e-12);

        const double now = due + pace.lateness * Period;
        EXPECT_NEAR(pacer.BeginFrame(now, Period), pace.counted, 1e-9) << pace.what;
        EXPECT_NEAR(pacer.DueTime(Period), due + pace.nextDue * Period, 1e-9) << pace.what;
    }
}

} // namespace
