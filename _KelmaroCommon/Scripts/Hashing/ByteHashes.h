/*
 * Turns spans of integers or bytes into a byte view and hands it, with the stored seed, to one
 * private virtual function that each algorithm overrides. The base's overloads for one to three
 * integers arrive here too, through the span of int.
 */
#pragma once

#include "_KelmaroCommon/Scripts/Hashing/HashFunction.h"

namespace Kelmaro::Common {

/// A seeded hash of bytes, which takes integers by their little-endian bytes.
class ByteHash : public HashFunction {
public:
    // A negative seed keeps its bits, so -1 becomes 0xFFFFFFFF.
    explicit ByteHash(int seedValue) : _seed(static_cast<uint32_t>(seedValue)) {}

    using HashFunction::GetHash;
    // Only the bytes count, so equal bits give equal hashes in all three overloads: the int 1
    // hashes like the bytes 1, 0, 0, 0.
    uint32_t GetHash(std::span<const int> data) const override { return HashBytes(std::as_bytes(data), _seed); }
    uint32_t GetHash(std::span<const uint32_t> data) const { return HashBytes(std::as_bytes(data), _seed); }
    uint32_t GetHash(std::span<const uint8_t> data) const { return HashBytes(std::as_bytes(data), _seed); }

private:
    virtual uint32_t HashBytes(std::span<const std::byte> bytes, uint32_t seed) const = 0;

    uint32_t _seed;
};

/// MurmurHash3, the 32-bit x86 variant.
class MurmurHash final : public ByteHash {
public:
    using ByteHash::ByteHash;

private:
    uint32_t HashBytes(std::span<const std::byte> bytes, uint32_t seed) const override;
};

/// xxHash32.
class XXHash final : public ByteHash {
public:
    using ByteHash::ByteHash;

private:
    uint32_t HashBytes(std::span<const std::byte> bytes, uint32_t seed) const override;
};

} // namespace Kelmaro::Common
