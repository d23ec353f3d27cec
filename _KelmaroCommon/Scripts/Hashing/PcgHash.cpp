#include "_KelmaroCommon/Scripts/Hashing/PcgHash.h"

#include "Engine/Core/Error.h"

namespace Kelmaro::Common {

uint32_t PcgHash::GetHash(std::span<const int> data) const {
    if (data.empty()) {
        throw Engine::Error("PcgHash needs at least one number to hash.");
    }
    return GetHash(data[0], data.size() > 1 ? data[1] : 0);
}

uint32_t PcgHash::GetHash(int i, int j) const {
    // The sums are unsigned so that they wrap; the right shifts are signed on purpose.
    for (int round = 0; round < 3; ++round) {
        i = static_cast<int>((i ^ 0xCAFEBABEu) + (j ^ 0xFACEB00Cu));
        i = (i << 23) ^ (i >> 9);
        j = static_cast<int>((i ^ 0xDEADBEEFu) + (j ^ 0x8BADF00Du));
        j = (j << 5) ^ (j >> 27);
    }
    return static_cast<uint32_t>(i ^ j);
}

} // namespace Kelmaro::Common
