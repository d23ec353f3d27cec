/*
 * Keeps copies of one template for reuse. Instantiate takes an idle copy or makes a new one, and
 * Recycle deactivates a copy and queues it as idle. Copies are parented to the pool's transform,
 * and Clean and IsEmpty find them there rather than in a list.
 */
#include "_KelmaroCommon/Scripts/Pools/ObjectPool.h"

#include "Engine/Injection/Container.h"

namespace Kelmaro::Common {

Ref<GameObject> ObjectPool::Instantiate(Vector3 position, Quaternion rotation, bool reserve) {
    Ref<GameObject> obj = reserve ? nullptr : TakeIdle();
    if (obj) {
        obj->transform()->position(position);
        obj->transform()->rotation(rotation);
        obj->transform()->SetParent(transform(), Keep::LocalPlacement);
        // Activated only once it is placed, so that code run on enabling sees the new position.
        obj->SetActive(true);
    } else {
        obj = _diContainer->Instantiate(_template, {position, rotation});
        if (reserve) {
            // A reserved copy goes straight to the idle list, switched off until it is needed.
            Recycle(obj);
        }
        obj->transform()->SetParent(transform(), Keep::LocalPlacement);
        ++_highWaterMark;
    }
    obj->BroadcastMessage(START);
    return obj;
}

void ObjectPool::Recycle(Ref<GameObject> obj) {
    // A copy queued twice would be handed to two users. The second list covers the time its
    // DESTROY handlers run, when one of them may give the same copy back again.
    if (std::ranges::count(_idle, obj) > 0 || std::ranges::count(_returning, obj) > 0) {
        return;
    }
    _returning.push_back(obj);
    Guarded([obj] { obj->BroadcastMessage(DESTROY); }, obj.get());
    obj->SetActive(false);
    std::erase(_returning, obj);

    obj->transform()->SetParent(transform(), Keep::LocalPlacement);
    _idle.push_back(obj);
}

void ObjectPool::Reserve(int count, InstanceTable& instance2pool) {
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> obj = Instantiate({}, {}, true);
        // Records which pool the copy belongs to, under its instance ID.
        instance2pool[obj->GetInstanceID()] = this;
    }
}

void ObjectPool::Remove(int count) {
    for (int i = 0; i < count && !_idle.empty(); ++i) {
        Destroy(TakeIdle());
        --_highWaterMark;
    }
}

void ObjectPool::Clear() {
    while (!_idle.empty()) {
        Destroy(TakeIdle());
    }
}

void ObjectPool::Clean() {
    for (const Ref<Transform>& child : transform()->children()) {
        // Recycle deactivates what it takes back, so an active child is one still handed out.
        if (child->gameObject()->activeSelf()) {
            Recycle(child->gameObject());
        }
    }
}

bool ObjectPool::IsEmpty() const {
    // Idle copies count as content too; children already being destroyed do not.
    return std::ranges::none_of(transform()->children(),
                                [](const Ref<Transform>& child) { return !child->gameObject()->isDestroying(); });
}

Ref<GameObject> ObjectPool::TakeIdle() {
    while (!_idle.empty()) {
        // The copy idle longest goes first, and entries destroyed in the meantime are dropped on
        // the way.
        const Ref<GameObject> obj = _idle.front();
        _idle.erase(_idle.begin());
        if (obj && !obj->isDestroying()) {
            return obj;
        }
    }
    return nullptr;
}

void UniqueObjectPool::Clear() {
    // Destroys every child, in use or not, without consulting the idle list.
    for (const Ref<Transform>& child : transform()->children()) {
        Destroy(child->gameObject());
    }
}

} // namespace Kelmaro::Common
