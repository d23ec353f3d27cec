#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

#include <unordered_map>

namespace Kelmaro::Common {

/// The copies of one template. They are children of its object, and idle ones are reused first in, first out.
class ObjectPool final : public Behaviour {
public:
    static constexpr std::string_view START = "StartPooled";
    static constexpr std::string_view DESTROY = "DestroyPooled";

    /// The pool of each copy, by the copy's instance id.
    using InstanceTable = std::unordered_map<int, Ref<ObjectPool>>;

    Ref<GameObject> Template() const { return _template; }
    void Template(Ref<GameObject> value) { _template = value; }
    Ref<Transform> TemplateTransform() const { return _template->transform(); }
    std::span<const Ref<GameObject>> idle() const { return _idle; }
    /// Idle copies.
    int Count() const { return static_cast<int>(_idle.size()); }
    /// Copies made, less those that Remove destroyed.
    int HighWaterMark() const { return _highWaterMark; }

    /// With `reserve`, always makes a new copy and leaves it idle.
    Ref<GameObject> Instantiate(Vector3 position, Quaternion rotation, bool reserve);
    /// Does nothing for a copy that is idle already.
    void Recycle(Ref<GameObject> obj);
    void Reserve(int count, InstanceTable& instance2pool);
    void Remove(int count);
    /// Destroys the idle copies.
    void Clear();
    /// Recycles every active child.
    void Clean();
    /// True when every copy under the pool is destroyed or on its way to be.
    bool IsEmpty() const;
    Ref<Transform> GetTransform(Ref<GameObject> obj) const { return obj->transform(); }

private:
    /// Empty when none is left.
    Ref<GameObject> TakeIdle();

    Injected<Container> _diContainer{this};
    Ref<GameObject> _template;
    /// Oldest first. Short, and unlike a deque it stops allocating once it has grown.
    std::vector<Ref<GameObject>> _idle;
    /// Those being told DESTROY right now, whose listeners may release them once more.
    std::vector<Ref<GameObject>> _returning;
    int _highWaterMark = 0;
};

/// The parent of the copies that are not pooled.
class UniqueObjectPool final : public Behaviour {
public:
    /// Destroys them all.
    void Clear();
};

} // namespace Kelmaro::Common
