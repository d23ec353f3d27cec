#include "Tools/Playtest/Aim.h"
#include "Tools/Playtest/PlaytestOptions.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using Engine::Vector2;

/// A pull angle turns the throw the other way: a positive angle sends it up and to the left.
struct AimCase {
    const char* name;
    std::vector<Vector2> targets;
    float lowest;
    float highest;
};

class PlaytestAimTest : public testing::TestWithParam<AimCase> {};

TEST_P(PlaytestAimTest, SendsTheThrowWhereMostTargetsLie) {
    const AimCase& aim = GetParam();
    const float angle = Playtest::AimAt({0, 0}, aim.targets);
    EXPECT_GE(angle, aim.lowest);
    EXPECT_LE(angle, aim.highest);
}

const float Left = std::atan2(2.0f, 4.0f);

INSTANTIATE_TEST_SUITE_P(
    Boards, PlaytestAimTest,
    testing::Values(AimCase{"NoTarget", {}, 0, 0}, AimCase{"OnlyBehind", {{0, -3}, {1, -2}, {-1, -2}}, 0, 0},
                    AimCase{"StraightUp", {{0, 4}}, -0.03f, 0.03f},
                    AimCase{"UpAndLeft", {{-2, 4}}, Left - 0.03f, Left + 0.03f},
                    AimCase{"UpAndRight", {{2, 4}}, -Left - 0.03f, -Left + 0.03f},
                    // Three together on the right outweigh one alone on the left, which is nearer the middle.
                    AimCase{"TheCrowdOverTheLoner", {{-1, 4}, {2, 4}, {2.1f, 4.2f}, {1.9f, 3.8f}}, -0.5f, -0.4f},
                    // Out of reach to the side, the throw still turns as far as it can towards them.
                    AimCase{"FarAside", {{5, 1}}, -Playtest::MaxPullAngle, -Playtest::MaxPullAngle}),
    [](const testing::TestParamInfo<AimCase>& info) { return std::string(info.param.name); });

std::optional<int> ParseStyle(Playtest::PlaytestOptions& options, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "playtest");
    return options.Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(PlaytestOptionsTest, ReadsThePlayStyleAndRefusesAnyOther) {
    Playtest::PlaytestOptions mixed;
    EXPECT_EQ(ParseStyle(mixed, {"--levels", "2"}), std::nullopt);
    EXPECT_EQ(mixed.style, Playtest::PlayStyle::Mixed);

    Playtest::PlaytestOptions careless;
    EXPECT_EQ(ParseStyle(careless, {"--style", "careless"}), std::nullopt);
    EXPECT_EQ(careless.style, Playtest::PlayStyle::Careless);

    Playtest::PlaytestOptions careful;
    EXPECT_EQ(ParseStyle(careful, {"--style", "careful"}), std::nullopt);
    EXPECT_EQ(careful.style, Playtest::PlayStyle::Careful);

    Playtest::PlaytestOptions wrong;
    testing::internal::CaptureStderr();
    EXPECT_THAT(ParseStyle(wrong, {"--style", "mixed"}), testing::Optional(testing::Ne(0)));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("--style"));
}

} // namespace
