/*
 * Computes two 32-bit hashes of raw bytes, one written out here and one left to the xxHash
 * library. Bytes and seed arrive from the GetHash overloads of ByteHash.
 */
#include "_KelmaroCommon/Scripts/Hashing/ByteHashes.h"

#include <xxhash.h>

#include <bit>
#include <cstring>

namespace Kelmaro::Common {

static_assert(std::endian::native == std::endian::little, "Integers are hashed as they lie in memory.");

uint32_t MurmurHash::HashBytes(std::span<const std::byte> bytes, uint32_t seed) const {
    constexpr uint32_t c1 = 0xCC9E2D51;
    constexpr uint32_t c2 = 0x1B873593;

    uint32_t hash = seed;
    for (size_t start = 0; start < bytes.size(); start += sizeof(uint32_t)) {
        uint32_t block = 0;
        // The last block may be short, and its unread bytes stay zero: 6 bytes are taken as 4 and
        // then 2.
        const size_t length = std::min(sizeof block, bytes.size() - start);
        std::memcpy(&block, &bytes[start], length);
        hash ^= std::rotl(block * c1, 15) * c2;
        // Only whole blocks get this step; in MurmurHash3 a short tail is just XORed in.
        if (length == sizeof block) {
            hash = std::rotl(hash, 13) * 5 + 0xE6546B64;
        }
    }

    // The length separates inputs that the zero padding makes alike, such as one zero byte and
    // two.
    hash ^= static_cast<uint32_t>(bytes.size());
    hash = (hash ^ (hash >> 16)) * 0x85EBCA6B;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE35;
    return hash ^ (hash >> 16);
}

uint32_t XXHash::HashBytes(std::span<const std::byte> bytes, uint32_t seed) const {
    return XXH32(bytes.data(), bytes.size(), seed);
}

} // namespace Kelmaro::Common
