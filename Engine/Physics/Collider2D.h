#pragma once

#include "Engine/Physics/ColliderBase.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;
class ShapeBuilder2D;
class World2D;

/// A shape in the 2D world. It joins the nearest body on or above its object and is static without one; it follows
/// its transform's place and scale and its object's layer. Two colliders meet only if one has a dynamic body.
class Collider2D : public ColliderBase {
public:
    ~Collider2D() override;

    Vector2 offset() const { return _offset; }
    void offset(Vector2 value) { Change(_offset, value); }
    /// Empty for a static collider.
    Ref<Rigidbody2D> attachedRigidbody() const { return _rigidbody; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigidbody2D;
    friend class World2D;

    /// Where the shape lies in its body's frame, with the scale of its own transform.
    struct Placement {
        Vector2 position;
        float radians = 0;
        Vector2 scale{1};
        bool operator==(const Placement&) const = default;
    };

    virtual void AddShapes(ShapeBuilder2D& builder) const = 0;

    /// Catches up with the scene: its body, its placement on it, its layer and its fields.
    void Follow(World2D& world);
    /// The nearest body on or above the object that is in the world.
    static Ref<Rigidbody2D> NearestBody(const Transform& start);
    /// Joins the body, or leaves the one it had for none.
    void Attach(Ref<Rigidbody2D> body);
    void Rebuild(World2D& world);
    void RemoveFixtures();
    /// Leaves the world; it may enter again later as a new life.
    void Leave();

    Vector2 _offset;

    Ref<Rigidbody2D> _rigidbody;
    /// The rigid body's, or else a static one of its own.
    b2Body* _body = nullptr;
    std::vector<b2Fixture*> _fixtures;
    Placement _placement;
    uint32_t _seenVersion = 0;
    /// Where it stands in the world's list.
    size_t _worldIndex = 0;
    /// Set when a body came on or above its object, or its own body went: only then may its body be another.
    bool _needsBodySearch = true;
    bool _isInWorld = false;
};

/// A circle; the larger of the two scales applies to its radius.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void radius(float value) { Change(_radius, value); }

    void Describe(Fields& fields) override;

private:
    void AddShapes(ShapeBuilder2D& builder) const override;

    float _radius = 0.5f;
};

/// A rectangle about its offset.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void size(Vector2 value) { Change(_size, value); }

    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void AddShapes(ShapeBuilder2D& builder) const override;

    Vector2 _size{1};
};

/// A convex polygon of three to eight corners.
class PolygonCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void AddShapes(ShapeBuilder2D& builder) const override;

    std::vector<Vector2> _points;
};

/// A line through its points, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void AddShapes(ShapeBuilder2D& builder) const override;

    std::vector<Vector2> _points;
    bool _loop = false;
};

} // namespace Engine
