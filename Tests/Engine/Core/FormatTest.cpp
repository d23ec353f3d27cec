/*
 * Checks composite formatting as a table of format, arguments and expected text, then the errors
 * for malformed formats. The table feeds one parameterised test; the errors have a test of their
 * own.
 */
#include "Engine/Core/Format.h"
#include "Engine/Core/Error.h"

#include <gmock/gmock.h>

namespace {

struct FormatCase {
    std::string composite;
    std::vector<Engine::FormatArgument> arguments;
    std::string expected;
};

class CompositeFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormat, FillsPlaceholders) {
    // Arguments are passed as a list here, while Format takes them one by one.
    EXPECT_EQ(Engine::FormatList(GetParam().composite, GetParam().arguments), GetParam().expected);
}

// A half as written rounds away from zero: 9.5 gives 10 and -2.5 gives -3. A negative number that
// rounds to zero loses its sign, so -0.04 gives "0.0". Zeros in a picture set the least number of
// digits and never cut, so 125 stays whole under "00".
INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeFormat,
    testing::Values(FormatCase{"{0:000.00}", {1.2345f}, "001.23"}, FormatCase{"{0:000.00}", {12.345}, "012.35"},
                    FormatCase{"{0:000.00}", {1234.5f}, "1234.50"}, FormatCase{"{0:000.00}", {-1.5f}, "-001.50"},
                    FormatCase{"{0:00}s", {7}, "07s"}, FormatCase{"{0:00}s", {9.5f}, "10s"},
                    FormatCase{"{0:00}s", {125}, "125s"},
                    FormatCase{"[{3}]{0:000.00}: {1}{2}", {1.5f, "[Tag]", "went", 42}, "[42]001.50: [Tag]went"},
                    FormatCase{"{0:F2}", {2.675f}, "2.68"}, FormatCase{"{0:F1}", {-0.04}, "0.0"},
                    FormatCase{"{0:F0}", {-2.5}, "-3"}, FormatCase{"{0:N0}", {1234567}, "1,234,567"},
                    FormatCase{"{0:#,##0}", {1234.5}, "1,235"}, FormatCase{"{0:D4}", {42}, "0042"},
                    FormatCase{"{0:0.#}x", {2.0}, "2x"}, FormatCase{"{0:0.#}", {2.25}, "2.3"},
                    FormatCase{"{0}", {0.1f}, "0.1"}, FormatCase{"{0} {1}", {true, -7}, "True -7"},
                    FormatCase{"{0,5}|{0,-5}|", {"ab"}, "   ab|ab   |"}, FormatCase{"{{{0}}}", {3}, "{3}"},
                    FormatCase{"New Clock state: {0}", {"PlayerRun"}, "New Clock state: PlayerRun"}));

TEST(CompositeFormat, AMalformedFormatSaysWhereItIsWrong) {
    // "{1}" is wrong only because a single argument is given, which has index 0.
    for (const std::string composite : {"{1}", "{0", "a } b", "{x}", "{0:Q}", "{0,z}"}) {
        EXPECT_THROW(Engine::Format(composite, 1.5f), Engine::Error) << composite;
    }
    // Positions count from one, so the brace after "ab" is character 3. Index 2 would need three
    // arguments.
    EXPECT_THAT([] { Engine::Format("ab{2}", 1, 2); },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("character 3; it was given 2 arguments")));
}

} // namespace
