/*
 * Stores the local position, rotation and scale, and derives the world values from them only when
 * they are read. Local setters mark the transform and its descendants stale through Invalidate;
 * world getters go through Resolve, which brings the ancestors up to date first. World setters
 * convert their value into the parent's space and hand it to the local setters. Changes of parent
 * go through World's Extract and Insert, with the placement restored afterwards.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

Vector3 WithoutZeroes(Vector3 scale) {
    constexpr float Nothing = 1e-9f;
    // Works per axis, so that callers can divide by the result: (2, 0, -3) becomes (2, 1, -3).
    return glm::mix(scale, Vector3(1), glm::lessThan(glm::abs(scale), Vector3(Nothing)));
}

} // namespace

Transform* Transform::parentOrNull() const {
    const GameObject* parent = gameObject()->_parent;
    return parent ? parent->_transform.get() : nullptr;
}

void Transform::NotifyParent() const {
    if (Transform* above = parentOrNull()) {
        above->OnChildrenChanged();
    }
}

void Transform::Invalidate() {
    // Whatever lies below a stale transform is stale already. An object's first component is its transform, which
    // lives as long as the object: reached that way, each child costs no check of its reference.
    if (!std::exchange(_isStale, true)) {
        for (const auto& child : gameObject()->_children) {
            static_cast<Transform*>(child->_components.front().get())->Invalidate();
        }
    }
}

// A transform is never left fresh below a stale one, because resolving it resolves its ancestors
// too. Invalidate depends on this when it stops at a transform that is already stale.
void Transform::Resolve() const {
    if (!std::exchange(_isStale, false)) {
        return;
    }
    // Counts recomputations, not changes: several moves between two reads raise it once.
    ++_worldVersion;
    _localToWorld = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns of the rotation matrix applies the scale before the rotation.
        _localToWorld[axis] *= _localScale[axis];
    }
    _localToWorld[3] = Vector4(_localPosition, 1);
    _rotation = _localRotation;
    _lossyScale = _localScale;
    if (const Transform* above = parentOrNull()) {
        // This call must come first: it resolves the parent, and the two lines after it read the
        // parent's cached fields directly.
        _localToWorld = above->localToWorld() * _localToWorld;
        _rotation = above->_rotation * _rotation;
        _lossyScale *= above->_lossyScale;
    }
}

void Transform::StoreLocalPosition(Vector3 value) {
    if (std::exchange(_localPosition, value) != value) {
        Invalidate();
    }
}

void Transform::localPosition(Vector3 value) {
    // Storing an equal value invalidates nothing, but the hook below still runs.
    StoreLocalPosition(value);
    OnLocalPositionSet();
}

void Transform::localRotation(Quaternion value) {
    if (std::exchange(_localRotation, value) != value) {
        Invalidate();
    }
}

void Transform::localScale(Vector3 value) {
    if (std::exchange(_localScale, value) != value) {
        Invalidate();
    }
}

void Transform::position(Vector3 value) {
    const Transform* above = parentOrNull();
    localPosition(above ? above->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    Resolve();
    return _rotation;
}

void Transform::rotation(Quaternion value) {
    const Transform* above = parentOrNull();
    // For a unit quaternion the conjugate is the inverse, so parent rotation times the stored
    // value gives back the requested one.
    localRotation(above ? glm::conjugate(above->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const {
    Resolve();
    return _lossyScale;
}

const Matrix4& Transform::localToWorld() const {
    Resolve();
    return _localToWorld;
}

uint32_t Transform::worldVersion() const {
    Resolve();
    return _worldVersion;
}

void Transform::RotateZ(float degrees) {
    // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding
    // errors from building up over many small turns.
    localRotation(glm::normalize(_localRotation * RotationZ(degrees)));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = glm::angleAxis(glm::radians(degrees), Normalized(axis));
    // The offset from the point is turned, then the object itself by the same amount. A quarter
    // turn about z around the origin takes (1, 0, 0) to (0, 1, 0).
    position(point + turn * (position() - point));
    rotation(glm::normalize(turn * rotation()));
}

void Transform::LookAt(Vector3 point) {
    rotation(LookRotation(point - position()));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return localToWorld() * Vector4(local, 1);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* above = parentOrNull();
    const Vector3 inParent = above ? above->InverseTransformPoint(world) : world;
    // Undoes the local steps in reverse: position, rotation, then scale. Unrotated at (1, 0, 0)
    // with scale 2, the point (5, 0, 0) gives (5 - 1) / 2 = 2 on x. Only local values are used, so
    // no cached matrix is needed.
    return glm::conjugate(_localRotation) * (inParent - _localPosition) / WithoutZeroes(_localScale);
}

Ref<Transform> Transform::parent() const {
    return parentOrNull();
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.get() == parentOrNull()) {
        return;
    }
    GameObject& object = *gameObject();
    if (!object.scene() || (parent && !parent->gameObject()->scene())) {
        throw Error("\"{}\" cannot be moved into or out of a template.", name());
    }
    // IsChildOf also counts the transform itself, so this refuses both a descendant and the object
    // as its own parent.
    if (parent && parent->IsChildOf(this)) {
        throw Error("\"{}\" cannot be put under itself.", name());
    }
    // These must be read before the move, since afterwards they would be derived from the new
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = object.activeInHierarchy();
    const Ref<Scene> scene = object.scene();

    World::Insert(World::Extract(object), parent ? parent->gameObject().get() : nullptr, scene.get());
    OnParentChanged();
    if (keep == Keep::WorldPlacement) {
        position(worldPosition);
        rotation(worldRotation);
        // A world scale of 6 under a parent scaled by 3 becomes a local scale of 2.
        localScale(parent ? worldScale / WithoutZeroes(parent->lossyScale()) : worldScale);
    }
    // Comes last, so that behaviours reacting to the switch see the final parent and placement.
    if (object.activeInHierarchy() != wasActive) {
        object.SyncBehaviours();
    }
}

bool Transform::IsChildOf(Ref<Transform> ancestorOrSelf) const {
    const Transform* candidate = this;
    while (candidate && candidate != ancestorOrSelf.get()) {
        candidate = candidate->parentOrNull();
    }
    // The walk ends at the ancestor or runs out past the root, so an empty reference gives false.
    return candidate != nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->_children.size());
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Error("\"{}\" has {} children, so there is no child number {}.", name(), childCount(), index);
    }
    return gameObject()->_children[index]->transform();
}

std::vector<Ref<Transform>> Transform::children() const {
    std::vector<Ref<Transform>> copy;
    for (const auto& child : gameObject()->_children) {
        copy.push_back(child->transform());
    }
    return copy;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : gameObject()->_children) {
        if (child->name() == path.substr(0, slash)) {
            // The first child with a matching name takes the rest of the path; a later sibling of
            // the same name is not tried.
            return slash == path.npos ? child->transform() : child->transform()->Find(path.substr(slash + 1));
        }
    }
    return {};
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = World::SiblingsOf(*gameObject());
    const auto place = std::ranges::find(siblings, gameObject().get(), &std::unique_ptr<GameObject>::get);
    return static_cast<int>(place - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = World::SiblingsOf(*gameObject());
    const auto from = siblings.begin() + GetSiblingIndex();
    // Negative indices mean the first place and oversized ones the last, which SetAsLastSibling
    // relies on.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving
        // A to 2 gives B C A D, and moving D to 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    NotifyParent();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace Engine
