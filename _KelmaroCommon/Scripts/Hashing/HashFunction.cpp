/*
 * Packs one, two or three integers into an array for the span overload that derived classes
 * supply, and maps 32 bits to a range.
 */
#include "_KelmaroCommon/Scripts/Hashing/HashFunction.h"

#include "Engine/Core/Error.h"

#include <array>

namespace Kelmaro::Common {

uint32_t HashFunction::GetHash(int data) const {
    return GetHash(std::array{data});
}

uint32_t HashFunction::GetHash(int x, int y) const {
    return GetHash(std::array{x, y});
}

uint32_t HashFunction::GetHash(int x, int y, int z) const {
    return GetHash(std::array{x, y, z});
}

int HashFunction::ToRange(int min, int max, uint32_t bits) {
    // Equal bounds would make the width zero, and the remainder below would divide by it.
    if (min == max) {
        throw Engine::Error("No integer is at least {} and below {}.", min, max);
    }
    // The width wraps around in 32 bits.
    const int64_t width = static_cast<int>(int64_t{max} - min);
    // With min 5, max 8 and bits 10, the width is 3 and the result is 5 + 10 % 3 = 6.
    return static_cast<int>(min + int64_t{bits} % width);
}

float HashFunction::ToRange(float min, float max, uint32_t bits) {
    // The highest bits round up to 2^32 as a float, which is how max itself can come out.
    return (max - min) * static_cast<float>(bits) * 0x1p-32f + min;
}

} // namespace Kelmaro::Common
