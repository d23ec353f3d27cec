#pragma once

#include "Engine/Scene/GameObject.h"

namespace Engine {

class Behaviour;

/// A part of a scene object. The constructor only sets defaults: the component has no object yet.
class Component : public Object {
public:
    /// The name of its object.
    const std::string& name() const override { return _gameObject->name(); }
    Ref<GameObject> gameObject() const { return _gameObject; }
    Ref<Transform> transform() const { return _gameObject->transform(); }
    virtual Behaviour* asBehaviour() { return nullptr; }

    template <class T>
    Ref<T> GetComponent() const {
        return _gameObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> RequireComponent() const {
        return _gameObject->RequireComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _gameObject->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _gameObject->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return _gameObject->GetComponentsInChildren<T>(search);
    }

protected:
    /// Called when its scene has been built from content and before anything in it wakes.
    /// An error fails the load.
    virtual void OnSceneAssembled() {}

private:
    friend class GameObject;
    friend class HierarchyBuilder;
    friend class World;

    GameObject* _gameObject = nullptr;
    const ObjectType* _type = nullptr;
};

} // namespace Engine
