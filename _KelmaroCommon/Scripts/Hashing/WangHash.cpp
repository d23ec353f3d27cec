/*
 * Folds integers one after another into a 32-bit hash that starts from the mixed seed.
 */
#include "_KelmaroCommon/Scripts/Hashing/WangHash.h"

namespace Kelmaro::Common {

uint32_t WangHash::GetHash(std::span<const int> data) const {
    uint32_t hash = _seed;
    // Each step depends on the one before, so order matters; an empty span returns the mixed seed.
    for (const int element : data) {
        hash = Mix(hash ^ static_cast<uint32_t>(element));
    }
    return hash;
}

// The constructor calls this to initialise _seed, so _rounds must stay declared before _seed.
uint32_t WangHash::Mix(uint32_t a) const {
    for (int round = 0; round < _rounds; ++round) {
        a = (a ^ (a >> 16)) ^ 61;
        a *= 9;
        a ^= a >> 4;
        a *= 0x27D4EB2D;
        a ^= a >> 15;
    }
    return a;
}

} // namespace Kelmaro::Common
