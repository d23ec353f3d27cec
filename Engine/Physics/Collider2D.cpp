/*
 * Keeps 2D colliders in step with the scene by turning their fields and transforms into Box2D
 * fixtures. Follow finds the body to join, works out the collider's placement on it, refreshes the
 * layer and, if something relevant changed, calls Rebuild. Rebuild hands a ShapeBuilder2D to the
 * collider's AddShapes, first to alter the present fixtures in place and, if that fails, to make
 * new ones. OnEnable only marks everything as out of date, so a collider has no body until Follow
 * runs. Whether a rigid body is attached decides who owns the Box2D body, which governs the order
 * of steps when leaving or switching.
 */
#include <box2d/box2d.h>

#include "Engine/Physics/Collider2D.h"

#include "Engine/Core/Error.h"
#include "Engine/Physics/Box2DConversions.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/World2D.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

/// Makes a collider's shapes on its body, placed and scaled. Reshaping, it changes the shapes that the body has
/// in place instead, one for one, and tells whether they all matched.
class ShapeBuilder2D {
public:
    // The fixture list is held by reference and serves both modes: building appends to it, while
    // reshaping reads the existing fixtures from it in order.
    ShapeBuilder2D(Collider2D& collider, b2Body& body, b2FixtureDef definition, Vector2 position, float radians,
                   Vector2 scale, std::vector<b2Fixture*>& made, bool isReshaping)
        : _collider(collider),
          _body(body),
          _definition(definition),
          _position(position),
          _rotation(radians),
          _scale(scale),
          _made(made),
          _isReshaping(isReshaping) {}

    /// Every shape had a match of its kind, and no old shape was left over.
    bool reshapedAll() const { return _isReshaping && !_hasMismatch && _reshaped == _made.size(); }

    // A circle cannot become an ellipse, so the larger scale wins. The absolute value lets
    // mirrored objects work: radius 0.5 with scale (2, -3) gives 1.5.
    void Circle(Vector2 centre, float radius) {
        b2CircleShape shape;
        shape.m_p = Place(centre);
        shape.m_radius = radius * std::max(std::abs(_scale.x), std::abs(_scale.y));
        Make(shape);
    }

    /// A convex polygon; one that scaling has flattened is left out.
    void Polygon(std::span<const Vector2> corners) {
        std::array<b2Vec2, b2_maxPolygonVertices> placed;
        // Corners beyond the library's limit are dropped here, so the fixed array cannot overflow.
        const size_t count = std::min(corners.size(), placed.size());
        for (size_t i = 0; i < count; ++i) {
            placed[i] = Place(corners[i]);
        }
        // The library cannot make a polygon from corners without area. With the usual slop of
        // 0.005 the limit on twice the area is 0.0001, so a box of 1 by 0.01, at 0.02, is kept.
        // When reshaping, a polygon left out here leaves its old fixture unmatched, so reshapedAll
        // is false and Rebuild removes it.
        if (TwiceArea(std::span(placed.data(), count)) <= 4 * b2_linearSlop * b2_linearSlop) {
            return;
        }
        b2PolygonShape shape;
        // Set builds the convex hull itself, so the corners' order does not matter, even when a
        // negative scale on one axis reverses it.
        shape.Set(placed.data(), static_cast<int32>(count));
        Make(shape);
    }

    // Points closer than twice the slop to the last one kept are merged into it, so the finished
    // chain may have fewer points than were given.
    void Chain(std::span<const Vector2> points, bool isLoop) {
        std::vector<b2Vec2> placed;
        for (const Vector2& point : points) {
            const b2Vec2 next = Place(point);
            // The library wants its links longer than its tolerance.
            if (placed.empty() || b2DistanceSquared(placed.back(), next) > 4 * b2_linearSlop * b2_linearSlop) {
                placed.push_back(next);
            }
        }
        // CreateLoop joins the last point to the first by itself, so a list that already ends
        // where it began would get a link of no length.
        if (isLoop && placed.size() >= 3 &&
            b2DistanceSquared(placed.front(), placed.back()) <= 4 * b2_linearSlop * b2_linearSlop) {
            placed.pop_back();
        }
        b2ChainShape shape;
        // The size is tested again because the step above may have removed a point. A loop given
        // as A, B, A shrinks to A, B and becomes an open chain with one link.
        if (isLoop && placed.size() >= 3) {
            shape.CreateLoop(placed.data(), static_cast<int32>(placed.size()));
        } else if (placed.size() >= 2) {
            // An open chain needs a neighbour point beyond each end. These continue the end links
            // in a straight line: for (0, 0) and (1, 0) they are (-1, 0) and (2, 0).
            const b2Vec2 before = placed.front() + placed.front() - placed[1];
            const b2Vec2 after = placed.back() + placed.back() - placed[placed.size() - 2];
            shape.CreateChain(placed.data(), static_cast<int32>(placed.size()), before, after);
        } else {
            // Fewer than two distinct points remain, so there is no line to make and the collider
            // gets no shape.
            return;
        }
        Make(shape);
    }

private:
    // Goes from the collider's own frame to the body's: scale, then turn, then shift. Without a
    // turn, (1, 0) at scale 2 and position (3, 0) lands on (5, 0). The angle is stored in radians,
    // but Rotated takes degrees.
    b2Vec2 Place(Vector2 local) const {
        return Engine::ToB2(_position + Rotated(local * _scale, glm::degrees(_rotation)));
    }

    // Sums the cross products of neighbouring corners, wrapping from the last to the first. A unit
    // square gives 2. The absolute value makes the result independent of winding, and no corners
    // give 0.
    static float TwiceArea(std::span<const b2Vec2> corners) {
        float sum = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            sum += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
        }
        return std::abs(sum);
    }

    // Pairs the nth shape with the nth fixture when reshaping, so AddShapes has to offer its
    // shapes in a stable order. After a mismatch some fixtures may already be altered; Rebuild
    // then replaces them all.
    template <class Shape>
    void Make(const Shape& shape) {
        if (_isReshaping) {
            if (_reshaped >= _made.size() || !Reshape(*_made[_reshaped], shape)) {
                _hasMismatch = true;
            }
            ++_reshaped;
            return;
        }
        // The shape lives on the caller's stack. That is enough, because CreateFixture makes its
        // own clone.
        _definition.shape = &shape;
        _made.push_back(_body.CreateFixture(&_definition));
    }

    /// Circles and polygons hold no memory of their own, so a new one may simply replace the old; chains do.
    template <class Shape>
    static bool Reshape(b2Fixture& fixture, const Shape& shape) {
        if constexpr (std::is_same_v<Shape, b2ChainShape>) {
            return false;
        } else {
            // The kinds must agree before the cast below, which would otherwise write one kind of
            // shape over another's memory.
            if (fixture.GetType() != shape.GetType()) {
                return false;
            }
            *static_cast<Shape*>(fixture.GetShape()) = shape;
            return true;
        }
    }

    Collider2D& _collider;
    b2Body& _body;
    b2FixtureDef _definition;
    Vector2 _position;
    // In radians.
    float _rotation;
    Vector2 _scale;
    std::vector<b2Fixture*>& _made;
    bool _isReshaping;
    bool _hasMismatch = false;
    // The index of the next fixture to reshape and, once AddShapes is done, the number of shapes
    // it offered.
    size_t _reshaped = 0;
};

// Covers a collider destroyed while still in the world; after OnDisable the flag is already clear
// and nothing is left to undo.
Collider2D::~Collider2D() {
    if (_isInWorld) {
        Leave();
    }
}

void Collider2D::Describe(Fields& fields) {
    ColliderBase::Describe(fields);
    fields.Add("offset", _offset);
}

// Starts a new life with a new serial. No shapes are made here: the flags make the next Follow
// search for a body and build, and the zeroed version makes it read the transform again.
void Collider2D::OnEnable() {
    World2D& world = World2D::Get();
    _serial = world.NextSerial();
    _isInWorld = true;
    _needsRebuild = true;
    _needsBodySearch = true;
    _seenVersion = 0;
    world.Add(*this);
}

void Collider2D::OnDisable() {
    Leave();
}

// The order matters. Fixtures go first, while their body still exists. An empty _rigidbody then
// means that the static body is the collider's own and has to be destroyed here, so Attach may
// clear that reference only afterwards.
void Collider2D::Leave() {
    World2D& world = World2D::Get();
    RemoveFixtures();
    if (_body && !_rigidbody) {
        world.world().DestroyBody(_body);
    }
    if (_rigidbody) {
        // The body has lost shapes, so its mass no longer fits them.
        _rigidbody->_isMassStale = true;
    }
    _body = nullptr;
    Attach({});
    _isInWorld = false;
    world.Remove(*this);
}

// The body is touched only if there are fixtures, so calling this before a body has been found
// does nothing.
void Collider2D::RemoveFixtures() {
    for (b2Fixture* fixture : _fixtures) {
        _body->DestroyFixture(fixture);
    }
    _fixtures.clear();
}

namespace {

// Compares each axis by itself with a tolerance of 0.00001.
bool IsNear(const Vector2& a, const Vector2& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector2(1e-5f)));
}

} // namespace

// Looks at the object itself first and then climbs through its parents, so a body on the parent
// wins over one on the grandparent. Bodies that are switched off or have no Box2D body yet are
// passed over.
Ref<Rigidbody2D> Collider2D::NearestBody(const Transform& start) {
    for (Ref<Transform> place = &const_cast<Transform&>(start); place; place = place->parent()) {
        for (const std::unique_ptr<Component>& component : place->gameObject()->components()) {
            auto* body = dynamic_cast<Rigidbody2D*>(component.get());
            if (body && body->isActiveAndEnabled() && body->_body) {
                return body;
            }
        }
    }
    return {};
}

// Leaves the old body's list before joining the new one, so attaching to the same body twice
// leaves a single entry. Entries whose collider has gone are swept out on the way.
void Collider2D::Attach(Ref<Rigidbody2D> body) {
    if (_rigidbody) {
        std::erase_if(_rigidbody->_attached, [this](const Ref<Collider2D>& entry) { return entry == this || !entry; });
    }
    _rigidbody = body;
    if (body) {
        body->_attached.emplace_back(this);
    }
}

// The steps build on each other: the placement is relative to the body found first, and the
// rebuild comes last so that several changes cost one rebuild.
void Collider2D::Follow(World2D& world) {
    const Ref<Transform> place = transform();
    if (_needsBodySearch) {
        _needsBodySearch = false;
        const Ref<Rigidbody2D> body = NearestBody(*place);
        // A collider that finds no rigid body compares equal, empty to empty, on its first search.
        // The missing _body is what then gets it a static one.
        if (body != _rigidbody || !_body) {
            // Both the fixtures and a static body of its own belong to the old arrangement and
            // must go while _body and _rigidbody still describe it.
            RemoveFixtures();
            if (_body && !_rigidbody) {
                world.world().DestroyBody(_body);
            }
            _body = nullptr;
            Attach(body);
            if (body) {
                _body = body->_body;
                body->_isMassStale = true;
            } else {
                // A default definition is a static body at the origin; the transform step below
                // moves it into place.
                const b2BodyDef definition;
                _body = world.world().CreateBody(&definition);
            }
            // The stored placement was relative to the former body, so it has to be worked out
            // again even if the transform has not moved.
            _seenVersion = 0;
            _needsRebuild = true;
        }
    }

    if (place->worldVersion() != _seenVersion) {
        _seenVersion = place->worldVersion();
        const auto position = Vector2(place->position());
        const float radians = glm::radians(AngleZ(place->rotation()));
        // Position and angle stay 0 when the body is on the same object or is the collider's own,
        // so moving such a collider moves the body and does not rebuild its shape. The scale
        // counts in each case.
        Placement now{.scale = Vector2(place->lossyScale())};
        if (_rigidbody) {
            const Ref<Transform> bodyPlace = _rigidbody->transform();
            if (bodyPlace != place) {
                const float bodyDegrees = AngleZ(bodyPlace->rotation());
                // Takes the offset from the body and turns it back by the body's angle. With the
                // body at (10, 0) turned by 180 degrees and the collider at (10, 2), the offset
                // (0, 2) becomes (0, -2).
                now.position = Rotated(position - Vector2(bodyPlace->position()), -bodyDegrees);
                now.radians = radians - glm::radians(bodyDegrees);
            }
        } else if (Engine::ToB2(position) != _body->GetPosition() || radians != _body->GetAngle()) {
            _body->SetTransform(Engine::ToB2(position), radians);
        }
        // When a body and a child collider move together, their relative place changes only by
        // rounding. The tolerance keeps that from causing a rebuild on each move.
        if (!IsNear(now.position, _placement.position) || std::abs(now.radians - _placement.radians) > 1e-5f ||
            !IsNear(now.scale, _placement.scale)) {
            _placement = now;
            _needsRebuild = true;
        }
    }

    // Refilter makes the library ask its contact filter again about contacts that already exist;
    // without it, touching pairs would keep the answer given for the old layer.
    if (const int layer = gameObject()->layer(); layer != _layer) {
        _layer = layer;
        for (b2Fixture* fixture : _fixtures) {
            fixture->Refilter();
        }
    }
    if (_needsRebuild) {
        Rebuild(world);
    }
}

namespace {

/// The library's contacts keep the surface they were made with, so only a change of size or place can be made to a
/// shape in place.
bool HasSurface(const b2Fixture& fixture, const b2FixtureDef& definition) {
    // Exact comparison suits here, because the fixture's values were copied from the same fields
    // that fill the definition.
    return fixture.GetFriction() == definition.friction && fixture.GetRestitution() == definition.restitution &&
           fixture.GetRestitutionThreshold() == definition.restitutionThreshold &&
           fixture.GetDensity() == definition.density && fixture.IsSensor() == definition.isSensor;
}

} // namespace

void Collider2D::Rebuild(World2D& world) {
    _needsRebuild = false;
    b2FixtureDef definition;
    definition.friction = friction();
    definition.restitution = bounciness();
    definition.restitutionThreshold = world.bounceThreshold();
    // The density is the same for all shapes, so the mass the library computes for each one is in
    // proportion to its area.
    definition.density = 1;
    definition.isSensor = isTrigger();
    // BareWorld2D casts this value back to a Collider2D pointer, so it has to be stored as exactly
    // that type.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    if (_rigidbody) {
        // Needed for reshaping too: overwriting a shape in place changes its area without the
        // library recomputing the body's mass.
        _rigidbody->_isMassStale = true;
    }
    // A shape that only grows, shrinks or shifts, as when its object is scaled over time, keeps its contacts.
    if (!_fixtures.empty() &&
        std::ranges::all_of(_fixtures, [&](const b2Fixture* fixture) { return HasSurface(*fixture, definition); })) {
        // An attempt that may fail halfway, for example when a polygon is now too flat. Edge
        // colliders fail it whenever they offer a chain and go on to the full rebuild.
        ShapeBuilder2D reshaper(*this, *_body, definition, _placement.position, _placement.radians, _placement.scale,
                                _fixtures, true);
        AddShapes(reshaper);
        if (reshaper.reshapedAll()) {
            // Moving the body where it is brings its shapes' boxes up to date.
            _body->SetTransform(_body->GetPosition(), _body->GetAngle());
            return;
        }
    }
    // Has to empty the list before the builder appends to it. Destroying the fixtures also ends
    // their contacts, which is why reshaping is tried first.
    RemoveFixtures();
    ShapeBuilder2D builder(*this, *_body, definition, _placement.position, _placement.radians, _placement.scale,
                           _fixtures, false);
    AddShapes(builder);
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("radius", _radius).AtLeast(0);
}

// The offset is passed unscaled, since the builder scales it along with the shape.
void CircleCollider2D::AddShapes(ShapeBuilder2D& builder) const {
    builder.Circle(offset(), _radius);
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("size", _size);
}

// Checks the field alone. A box flattened by its transform's scale passes here and is left out
// later by the builder.
void BoxCollider2D::Validate() {
    if (_size.x <= 0 || _size.y <= 0) {
        throw Error("A box's \"size\" must be above 0 on both axes.");
    }
}

void BoxCollider2D::AddShapes(ShapeBuilder2D& builder) const {
    // The corners run round the box from the lower left. Size (2, 1) without an offset gives (-1,
    // -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5).
    const Vector2 half = _size / 2.0f;
    const std::array<Vector2, 4> corners{offset() - half, offset() + Vector2(half.x, -half.y), offset() + half,
                                         offset() + Vector2(-half.x, half.y)};
    builder.Polygon(corners);
}

void PolygonCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("points", _points).Required();
}

void PolygonCollider2D::Validate() {
    // The upper limit is the one at which the builder would start dropping corners. Only the
    // number is checked; a dent in the outline is filled in by the library's convex hull.
    if (_points.size() < 3 || _points.size() > b2_maxPolygonVertices) {
        throw Error("A polygon has from 3 to {} \"points\", not {}.", b2_maxPolygonVertices, _points.size());
    }
}

void PolygonCollider2D::AddShapes(ShapeBuilder2D& builder) const {
    std::vector<Vector2> corners;
    for (const Vector2& point : _points) {
        // The offset is added before the builder scales and turns the points, so it grows with the
        // object.
        corners.push_back(point + offset());
    }
    builder.Polygon(corners);
}

void EdgeCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("points", _points).Required();
    fields.Add("loop", _loop).Tooltip("Joins the last point to the first.");
}

void EdgeCollider2D::Validate() {
    // Two points are enough here, but points that scaling brings too close together are merged
    // later, which can leave no line at all.
    if (_points.size() < 2) {
        throw Error("An edge needs at least 2 \"points\".");
    }
}

void EdgeCollider2D::AddShapes(ShapeBuilder2D& builder) const {
    std::vector<Vector2> points;
    for (const Vector2& point : _points) {
        points.push_back(point + offset());
    }
    // With fewer than three distinct points the loop setting has no effect, and the chain stays
    // open.
    builder.Chain(points, _loop);
}

} // namespace Engine
