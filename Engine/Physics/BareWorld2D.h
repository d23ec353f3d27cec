#pragma once

#include <memory>
#include <unordered_map>

class b2Body;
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

    /// Takes over what happened to the source since the copy was made or last followed: bodies that came or went,
    /// shapes that changed, and where each body stands and how it moves. The game changes its bodies between steps,
    /// so without this the two worlds would soon step different things.
    void Follow(World2D& source);
    /// One step with the iterations the engine uses.
    void Step(float seconds);
    int bodyCount() const;
    const b2World& world() const { return *_world; }

private:
    class LayerFilter;

    std::unique_ptr<LayerFilter> _filter;
    std::unique_ptr<b2World> _world;
    /// Each source body's copy.
    std::unordered_map<const b2Body*, b2Body*> _copies;
};

} // namespace Engine
