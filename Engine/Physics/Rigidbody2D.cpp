/*
 * Mirrors the component's settings in a Box2D body while it is enabled, and carries motion both
 * ways between that body and the transform. Without a body the fields hold the velocities; Enter
 * builds the body from them and Leave reads them back. FollowTransform puts outside moves into the
 * body before a step, and FinishStep writes the outcome to the transform after it. Both note the
 * transform's version in _seenVersion, so that the body's own moves are not taken for outside
 * ones. Angles are degrees in the fields and radians in Box2D.
 */
#include <box2d/box2d.h>

#include "Engine/Physics/Rigidbody2D.h"

#include "Engine/Core/Error.h"
#include "Engine/Physics/Box2DConversions.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/World2D.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {
namespace {

b2BodyType LibraryType(BodyType2D type) {
    switch (type) {
    case BodyType2D::Dynamic:
        return b2_dynamicBody;
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        return b2_staticBody;
    }
    // Reached only by a value outside the enum, which then counts as Dynamic.
    return b2_dynamicBody;
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (_body) {
        Leave(World2D::Get());
    }
}

void Rigidbody2D::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("bodyType", _bodyType);
    fields.Add("velocity", _velocity);
    fields.Add("angularVelocity", _angularVelocity).Tooltip("Degrees a second, counter-clockwise.");
    fields.Add("gravityScale", _gravityScale);
    fields.Add("mass", _mass).Above(0);
    fields.Add("linearDamping", _linearDamping).AtLeast(0);
    fields.Add("angularDamping", _angularDamping).AtLeast(0);
    fields.Add("freezeRotation", _freezeRotation);
    fields.Add("canSleep", _canSleep);
    fields.Add("simulated", _simulated).Tooltip("Off, the body stays put and touches nothing.");
    fields.Add("continuous", _continuous).Tooltip("For anything thrown: it then passes through no body.");
}

void Rigidbody2D::OnEnable() {
    Enter(World2D::Get());
}

void Rigidbody2D::OnDisable() {
    Leave(World2D::Get());
    // Leave has just copied the body's last velocities into the fields, so they are cleared after
    // it. Cleared earlier, they would be filled again and the old motion would resume on enabling.
    _velocity = {};
    _angularVelocity = 0;
}

void Rigidbody2D::Enter(World2D& world) {
    const Ref<Transform> place = transform();
    b2BodyDef definition;
    definition.type = LibraryType(_bodyType);
    definition.position = Engine::ToB2(Vector2(place->position()));
    definition.angle = glm::radians(AngleZ(place->rotation()));
    definition.linearVelocity = Engine::ToB2(_velocity);
    definition.angularVelocity = glm::radians(_angularVelocity);
    definition.linearDamping = _linearDamping;
    definition.angularDamping = _angularDamping;
    definition.allowSleep = _canSleep;
    definition.fixedRotation = _freezeRotation;
    definition.bullet = _continuous;
    definition.gravityScale = _gravityScale;
    definition.enabled = _simulated;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = world.world().CreateBody(&definition);
    // The body was made at the transform's present place, so this version needs no following.
    _seenVersion = place->worldVersion();
    // The body has no shapes yet. Its mass is worked out during the next catch-up, after the
    // colliders have been followed.
    _isMassStale = true;
    world.Add(*this);
}

void Rigidbody2D::Leave(World2D& world) {
    if (!_body) {
        return;
    }
    // The getters read from the body while there is one, so this must come before it is destroyed.
    // Remove needs _body too, to find the joints that hang on it and to take the fixtures off;
    // DestroyBody would free those while their owners still pointed to them.
    _velocity = velocity();
    _angularVelocity = angularVelocity();
    world.Remove(*this);
    world.world().DestroyBody(_body);
    _body = nullptr;
}

void Rigidbody2D::bodyType(BodyType2D value) {
    _bodyType = value;
    // SetType makes Box2D work the mass out again from the shapes, so ApplyMass has to put the
    // chosen mass back.
    if (_body && _body->GetType() != LibraryType(value)) {
        _body->SetType(LibraryType(value));
        ApplyMass();
    }
}

Vector2 Rigidbody2D::position() const {
    return _body ? FromB2(_body->GetPosition()) : Vector2(transform()->position());
}

Vector2 Rigidbody2D::velocity() const {
    return _body ? FromB2(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::velocity(Vector2 value) {
    _velocity = value;
    if (_body) {
        _body->SetLinearVelocity(Engine::ToB2(value));
    }
}

float Rigidbody2D::angularVelocity() const {
    return _body ? glm::degrees(_body->GetAngularVelocity()) : _angularVelocity;
}

void Rigidbody2D::angularVelocity(float value) {
    _angularVelocity = value;
    if (_body) {
        _body->SetAngularVelocity(glm::radians(value));
    }
}

void Rigidbody2D::gravityScale(float value) {
    _gravityScale = value;
    if (_body) {
        _body->SetGravityScale(value);
        // A sleeping body is not moved by gravity, so without this it would stay where it is,
        // whatever the new scale.
        _body->SetAwake(true);
    }
}

void Rigidbody2D::mass(float value) {
    // Negated so that NaN is refused along with 0 and negative values.
    if (!(value > 0)) {
        throw Error("\"{}\": a body's mass must be above 0, not {}.", name(), value);
    }
    _mass = value;
    _isMassStale = true;
}

void Rigidbody2D::continuous(bool value) {
    _continuous = value;
    if (_body) {
        _body->SetBullet(value);
    }
}

void Rigidbody2D::simulated(bool value) {
    _simulated = value;
    if (_body) {
        _body->SetEnabled(value);
    }
}

void Rigidbody2D::Sleep() {
    if (_body) {
        // Box2D zeroes the velocities of a body that is put to sleep, so waking it does not bring
        // the motion back.
        _body->SetAwake(false);
    }
}

void Rigidbody2D::WakeUp() {
    if (_body) {
        _body->SetAwake(true);
    }
}

bool Rigidbody2D::IsSleeping() const {
    return _body && !_body->IsAwake();
}

void Rigidbody2D::FollowTransform() {
    const Ref<Transform> place = transform();
    if (place->worldVersion() == _seenVersion) {
        return;
    }
    _seenVersion = place->worldVersion();
    const b2Vec2 position = Engine::ToB2(Vector2(place->position()));
    const float angle = glm::radians(AngleZ(place->rotation()));
    // A new version need not mean a new place in the plane: a move in z alone gives the same
    // values here, and SetTransform is spared.
    if (position != _body->GetPosition() || angle != _body->GetAngle()) {
        _body->SetTransform(position, angle);
    }
}

void Rigidbody2D::ApplyMass() {
    // Cleared even when nothing is applied: Enter marks the mass stale again for a new body, and
    // bodyType calls this method itself when the kind changes.
    _isMassStale = false;
    if (!_body || _body->GetType() != b2_dynamicBody) {
        return;
    }
    // The shapes give the centre and the spread of the mass; the body's own field gives the amount.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    const float centreTerm = b2Dot(data.center, data.center);
    if (data.mass > 0) {
        // Box2D gives and takes the inertia about the body's origin, but only the part about the
        // centre of mass may be scaled, so the offset is taken off and added again for the new
        // mass. With shapes of mass 2, a centre 3 away and an inertia of 20, 20 - 2 * 9 = 2 is
        // about the centre; for a mass of 4 the result is 2 * (4 / 2) + 4 * 9 = 40.
        const float aboutCentre = data.I - data.mass * centreTerm;
        data.I = aboutCentre * (_mass / data.mass) + _mass * centreTerm;
    } else {
        // Without mass from the shapes there is no spread to scale and nothing to divide by. The
        // mass sits at the origin, and with an inertia of 0 Box2D lets no impulse turn the body.
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = _mass;
    _body->SetMassData(&data);
}

void Rigidbody2D::FinishStep() {
    if (_body->GetType() == b2_staticBody) {
        return;
    }
    const Ref<Transform> place = transform();
    const uint32_t before = place->worldVersion();
    const Vector3 was = place->position();
    const Vector2 position = FromB2(_body->GetPosition());
    // Written only when it differs, so that a resting body does not give its transform a new
    // version at each step. The depth stays as it was.
    if (Vector2(was) != position) {
        place->position({position, was.z});
    }
    const float degrees = glm::degrees(_body->GetAngle());
    const Quaternion rotation = place->rotation();
    const float turn = degrees - AngleZ(rotation);
    if (std::abs(turn) > 1e-4f) {
        // Only the difference is turned, in front of the present rotation, so a tilt about another
        // axis survives: with the body at 30 degrees and the transform at 20, it turns by 10.
        // Normalizing keeps rounding errors from growing over many steps.
        place->rotation(glm::normalize(RotationZ(turn) * rotation));
    }
    _seenVersion = place->worldVersion();
    // A shape on the body's own object lies where it did on the body: moving it there changes nothing of its
    // placement. One that was behind already still catches up.
    if (_seenVersion != before) {
        for (const Ref<Collider2D>& collider : _attached) {
            if (collider && collider->_seenVersion == before && collider->gameObject() == gameObject()) {
                collider->_seenVersion = _seenVersion;
            }
        }
    }
}

} // namespace Engine
