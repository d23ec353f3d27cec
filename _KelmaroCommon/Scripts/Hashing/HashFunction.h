#pragma once

#include <cstdint>
#include <span>

namespace Kelmaro::Common {

/// Repeatable pseudo-random values: the same input gives the same result on every device and in every run.
/// The input of Value and Range is whatever GetHash takes.
class HashFunction {
public:
    virtual ~HashFunction() = default;

    virtual uint32_t GetHash(std::span<const int> data) const = 0;
    virtual uint32_t GetHash(int data) const;
    virtual uint32_t GetHash(int x, int y) const;
    virtual uint32_t GetHash(int x, int y, int z) const;

    /// From 0 to 1, both included.
    template <class... Input>
    float Value(const Input&... data) const {
        return Range(0.0f, 1.0f, data...);
    }
    /// In [min, max). Throws an Error when the two are equal.
    template <class... Input>
    int Range(int min, int max, const Input&... data) const {
        return ToRange(min, max, GetHash(data...));
    }
    template <class... Input>
    float Range(float min, float max, const Input&... data) const {
        return ToRange(min, max, GetHash(data...));
    }

    /// Maps 32 random bits to a range.
    static int ToRange(int min, int max, uint32_t bits);
    static float ToRange(float min, float max, uint32_t bits);
};

} // namespace Kelmaro::Common
