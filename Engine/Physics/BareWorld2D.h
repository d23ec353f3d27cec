#pragma once

#include <memory>

class b2World;

namespace Engine {

class World2D;

/// A plain copy of a 2D world's bodies, shapes and layer rules, stepped by the physics library alone, so that a
/// benchmark can tell what the engine adds to a step from what the library spends on it.
class BareWorld2D final {
public:
    /// Copies the bodies as they stand after the last step; joints are left out.
    explicit BareWorld2D(World2D& source);
    BareWorld2D(const BareWorld2D&) = delete;
    BareWorld2D& operator=(const BareWorld2D&) = delete;
    ~BareWorld2D();

    /// One step with the iterations the engine uses.
    void Step(float seconds);
    int bodyCount() const;

private:
    class LayerFilter;

    std::unique_ptr<LayerFilter> _filter;
    std::unique_ptr<b2World> _world;
};

} // namespace Engine
