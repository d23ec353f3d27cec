#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// What stays the same when an object changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in the hierarchy and in the world.
class Transform : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    void localPosition(Vector3 value);
    Quaternion localRotation() const { return _localRotation; }
    void localRotation(Quaternion value);
    Vector3 localScale() const { return _localScale; }
    void localScale(Vector3 value);

    Vector3 position() const { return localToWorld()[3]; }
    void position(Vector3 value);
    Quaternion rotation() const;
    void rotation(Quaternion value);
    /// The product of the scales from the root down.
    Vector3 lossyScale() const;
    Vector3 up() const { return rotation() * Up; }
    Vector3 right() const { return rotation() * Right; }
    Vector3 forward() const { return rotation() * Forward; }

    /// Turns about its own z axis.
    void RotateZ(float degrees);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 point);

    const Matrix4& localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// An axis that is scaled to nothing is treated as unscaled.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Differs from the last value read whenever the world placement may have changed since.
    uint32_t worldVersion() const;

    Ref<Transform> parent() const;
    /// An empty parent makes it a root of its scene.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlacement);
    bool IsChildOf(Ref<Transform> ancestorOrSelf) const;
    int childCount() const;
    Ref<Transform> GetChild(int index) const;
    /// A copy of the list, so the hierarchy may change while it is walked.
    std::vector<Ref<Transform>> children() const;
    /// A child by name, or a descendant by a path of names joined by "/".
    Ref<Transform> Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

protected:
    /// Moves it without calling OnLocalPositionSet, for a subclass that derives its position.
    void StoreLocalPosition(Vector3 value);
    virtual void OnLocalPositionSet() {}
    /// Also called once when it has been built or copied, parents first, with its fields set and before it wakes.
    virtual void OnParentChanged() {}
    /// A child came, went, changed places or was switched on or off. The hierarchy must not be changed from here.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class HierarchyBuilder;
    friend class World;

    Transform* parentOrNull() const;
    void NotifyParent() const;
    void Invalidate();
    void Resolve() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};

    mutable Matrix4 _localToWorld;
    mutable Quaternion _rotation;
    mutable Vector3 _lossyScale{1};
    mutable uint32_t _worldVersion = 0;
    mutable bool _isStale = true;
};

} // namespace Engine
