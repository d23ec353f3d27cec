/*
 * Pins the results of the hash functions and the XorShift generator to fixed numbers, so a change
 * in seeding, folding or byte order shows up as a failed comparison. A hash object gives the same
 * result for the same seed and input, while the generator moves on with each draw, so its
 * expectations depend on the order of calls. HashFunction maps 32 bits to a range, which is
 * checked on its own and then through WangHash.
 */
#include "Engine/Core/Error.h"
#include "_KelmaroCommon/Scripts/Hashing/ByteHashes.h"
#include "_KelmaroCommon/Scripts/Hashing/PcgHash.h"
#include "_KelmaroCommon/Scripts/Hashing/RandomNumberGenerator.h"
#include "_KelmaroCommon/Scripts/Hashing/WangHash.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <string_view>

using namespace Kelmaro::Common;
using testing::HasSubstr;

namespace {

// The span only points into the text, which has to outlive it, as the string literals passed here
// do. The size leaves out the terminating zero, so "" becomes an empty span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

TEST(WangHash, MatchesTheReferenceValuesBitForBit) {
    const WangHash hash(3);
    EXPECT_EQ(hash.GetHash(0), 41021378u);
    EXPECT_EQ(hash.GetHash(1), 423914452u);
    EXPECT_EQ(hash.GetHash(2), 1384758646u);
    EXPECT_EQ(hash.GetHash(-1), 1159909733u);
    EXPECT_EQ(hash.GetHash(std::array{1, 2}), 3434145123u);
    EXPECT_EQ(hash.GetHash(1, 2), 3434145123u);
    // The seed is wang(3), so hashing 3 under seed 0 gives the same mix as the seed itself: wang(wang(0) ^ 3).
    EXPECT_EQ(WangHash(0).GetHash(0), WangHash(0).GetHash(std::array{0}));

    // Repeatable, and independent of earlier calls.
    const WangHash again(3);
    EXPECT_EQ(again.GetHash(2), 1384758646u);
    EXPECT_EQ(again.GetHash(2), again.GetHash(2));

    // Two rounds: the seed is wang(wang(3)), and each element goes through two rounds as well.
    EXPECT_EQ(WangDoubleHash(3).GetHash(5), 3288066638u);
}

TEST(WangHash, TakesNegativeNumbersByTheirBitPattern) {
    // The seed of WangHash(-1) is wang(4294967295) = 1895078355, and wang(seed ^ 0) is hashed from it.
    const WangHash negative(-1);
    const WangHash viaBits(static_cast<int>(4294967295u));
    EXPECT_EQ(negative.GetHash(0), viaBits.GetHash(0));
    EXPECT_EQ(negative.GetHash(std::span<const int>{}), 1895078355u) << "an empty fold is the seed itself";
}

TEST(HashFunction, RangesFollowTheirFormulas) {
    // The int range is min plus the remainder of bits by max - min: for -3..4 and 10 the width is
    // 7, the remainder 3 and the value 0. bits counts as an unsigned number, so 4294967295 % 10 is
    // 5, which gives 15 for 10..20.
    struct Case {
        int min;
        int max;
        uint32_t bits;
        int expected;
    };
    for (const Case& c : {
             Case{0, INT_MAX, 2147483647u, 0},
             Case{0, INT_MAX, 4294967295u, 1},
             Case{-3, 4, 10, 0},
             Case{10, 20, 4294967295u, 15},
             // A negative width gives a remainder of the dividend's sign, so the value lies above min.
             Case{10, -10, 25, 15},
             // The width wraps around to -1 in 32 bits.
             Case{INT_MIN, INT_MAX, 12345, INT_MIN},
         }) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " of " << c.bits);
        EXPECT_EQ(HashFunction::ToRange(c.min, c.max, c.bits), c.expected);
    }
    // Floats scale instead: 2^31 is half of 2^32, so the result is the middle of 2 and 4.
    EXPECT_EQ(HashFunction::ToRange(2.0f, 4.0f, 1u << 31), 3.0f);
    // As floats, hashes from halfway between 2^32 - 256 and 2^32 upwards round to 2^32.
    EXPECT_LT(HashFunction::ToRange(0.0f, 1.0f, 4294967167u), 1.0f);
    EXPECT_EQ(HashFunction::ToRange(0.0f, 1.0f, 4294967168u), 1.0f);
    EXPECT_EQ(HashFunction::ToRange(0.0f, 1.0f, 4294967295u), 1.0f);

    const WangHash hash(3);
    EXPECT_EQ(hash.Range(0, 1000, 1), static_cast<int>(423914452u % 1000));
    EXPECT_EQ(hash.Value(2), static_cast<float>(1384758646u) * 0x1p-32f);
    // An empty range has width 0, by which no remainder can be taken, so it has to be refused.
    EXPECT_THAT([&] { (void)hash.Range(4, 4, 1); }, testing::ThrowsMessage<Engine::Error>(HasSubstr("at least 4")));
}

TEST(PcgHash, MixesTwoNumbersAndIgnoresTheRest) {
    const PcgHash hash;
    // Worked through the three rounds by hand with signed shifts.
    EXPECT_EQ(hash.GetHash(0), 4283197386u);
    EXPECT_EQ(hash.GetHash(1), 1326851744u);
    EXPECT_EQ(hash.GetHash(1, 2), 968051712u);
    EXPECT_EQ(hash.GetHash(-5, 7), 714627668u);
    EXPECT_EQ(hash.GetHash(1, 2, 99), 968051712u);
    EXPECT_EQ(hash.GetHash(std::array{1, 2, 3}), 968051712u);
    EXPECT_EQ(hash.GetHash(std::array{1}), hash.GetHash(1));
    // There is no seed to return for empty input here, as WangHash has, so an error is expected.
    EXPECT_THAT([&] { (void)hash.GetHash(std::span<const int>{}); },
                testing::ThrowsMessage<Engine::Error>(HasSubstr("at least one number")));
}

TEST(ByteHashes, FollowThePublishedAlgorithmsOnLittleEndianBytes) {
    EXPECT_EQ(MurmurHash(0).GetHash(BytesOf("The quick brown fox jumps over the lazy dog")), 0x2E4FF723u);
    EXPECT_EQ(MurmurHash(1).GetHash(BytesOf("")), 0x514E28B7u);
    EXPECT_EQ(MurmurHash(-1).GetHash(BytesOf("")), 0x81F16F39u);
    EXPECT_EQ(XXHash(0).GetHash(BytesOf("")), 0x02CC5D05u);
    EXPECT_EQ(XXHash(0).GetHash(BytesOf("abc")), 0x32D153FFu);

    // owned takes over the object at the start of its pass, and hash and bytes both refer to it
    // until the pass ends.
    for (const HashFunction* hash : std::initializer_list<const HashFunction*>{new MurmurHash(3), new XXHash(3)}) {
        const std::unique_ptr<const HashFunction> owned(hash);
        const auto& bytes = dynamic_cast<const ByteHash&>(*hash);
        // The numbers 1, -2 and 3 as four bytes each, lowest byte first; -2 is 0xFFFFFFFE.
        const std::array<uint8_t, 12> laidOut{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0};
        EXPECT_EQ(hash->GetHash(1, -2, 3), bytes.GetHash(laidOut));
        EXPECT_EQ(hash->GetHash(7), bytes.GetHash(std::array<uint8_t, 4>{7, 0, 0, 0}));
        EXPECT_EQ(bytes.GetHash(std::array<uint32_t, 1>{7}), hash->GetHash(7));
    }
    EXPECT_EQ(MurmurHash(3).GetHash(7), 3297568399u);
}

TEST(XorShift, GivesTheClassicSequence) {
    XorShift generator(1);
    EXPECT_EQ(generator.Next(), 270369u);
    EXPECT_EQ(generator.Next(), 67634689u);
    // Range draws the third number of the sequence, 2647435461, and gives 461, so the calls have
    // to stay in this order.
    EXPECT_EQ(generator.Range(0, 1000), static_cast<int>(2647435461u % 1000));
    EXPECT_THAT([&] { (void)generator.Range(3, 3); }, testing::ThrowsMessage<Engine::Error>(HasSubstr("below 3")));
}
