#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

class ContentNode;

inline constexpr int LayerCount = 32;

/// A layer's index. In content: one of the names under "layers" in Project.json.
struct Layer {
    int index = 0;

    /// Throws an Error when the project has no such layer.
    static Layer Named(std::string_view name);
    operator int() const { return index; }
    void Read(const ContentNode& node);
};

/// A set of layers, one bit each. In content: a list of layer names, or "Everything".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    bool Contains(int layer) const { return (bits >> (layer & (LayerCount - 1))) & 1u; }
    void Read(const ContentNode& node);
};

} // namespace Engine
