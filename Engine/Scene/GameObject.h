#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <optional>
#include <span>

namespace Engine {

class Component;
class Scene;
class Transform;

enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene or of a template: a name, a transform and further components.
/// Templates are objects outside every scene; they never wake, and Instantiate copies them.
class GameObject final : public Object {
public:
    /// A new active object, under `parent` or else at the root of the active scene.
    /// `transformType` is `ObjectTypeOf<RectTransform>()` for a piece of the interface.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {},
                                  const ObjectType* transformType = nullptr);
    ~GameObject() override;

    const std::string& name() const override { return _name; }
    void name(std::string value) { _name = std::move(value); }
    const std::string& tag() const { return _tag; }
    void tag(std::string value) { _tag = std::move(value); }
    int layer() const { return _layer; }
    void layer(int value);

    Ref<Transform> transform() const { return _transform; }
    /// Empty for a template.
    Ref<Scene> scene() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// True from Destroy until the end of the frame removes it.
    bool isDestroying() const { return _isDestroying; }

    /// `configure` runs before the component wakes.
    template <class T>
    Ref<T> AddComponent(const std::function<void(T&)>& configure = {}) {
        T& component = static_cast<T&>(Attach(ObjectTypeOf<T>()));
        if (configure) {
            configure(component);
        }
        Wake(component);
        return component;
    }

    /// In the order they were added; the transform is the first.
    std::span<const std::unique_ptr<Component>> components() const { return _components; }
    /// Changes whenever a component is added or removed, so that lists made from the components can tell they are
    /// stale.
    uint32_t componentsVersion() const { return _componentsVersion; }
    /// The live list, for walks that change nothing; Transform::children gives a copy.
    std::span<const std::unique_ptr<GameObject>> children() const { return _children; }

    // T may be a component class or an interface. Searches go depth first, a parent before its children.

    template <class T>
    Ref<T> GetComponent() const {
        return Cast<T>(FindOwn(&Is<T>));
    }
    /// Throws an Error naming the object when there is none.
    template <class T>
    Ref<T> RequireComponent() const {
        return Cast<T>(&RequireOwn(&Is<T>, typeid(T)));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(Collect(&Is<T>, std::nullopt));
    }
    /// On this object or the nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Cast<T>(FindUpward(&Is<T>));
    }
    /// This object is always searched; ActiveOnly leaves out children that are switched off, with all below them.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindDownward(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return CastAll<T>(Collect(&Is<T>, search));
    }

    /// Calls the named operation of every behaviour that has one, provided the object is active.
    void SendMessage(std::string_view operation);
    /// SendMessage to this object and then to everything below it.
    void BroadcastMessage(std::string_view operation);

private:
    friend class Behaviour;
    friend class HierarchyBuilder;
    friend class Transform;
    friend class World;
    using Test = bool (*)(Component*);

    GameObject(std::string name, const ObjectType* transformType);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
        std::vector<Ref<T>> found;
        for (Component* component : components) {
            found.push_back(Cast<T>(component));
        }
        return found;
    }

    Component* FindOwn(Test test) const;
    Component& RequireOwn(Test test, const std::type_info& type) const;
    Component* FindUpward(Test test) const;
    Component* FindDownward(Test test, Search search) const;
    std::vector<Component*> Collect(Test test, std::optional<Search> below) const;

    Component& Attach(const ObjectType& type);
    void Wake(Component& component);
    /// Recomputes `activeInHierarchy` for the subtree, then lets its behaviours catch up.
    void RefreshActivity();
    void StoreActivity();
    void SyncBehaviours();

    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    Ref<Transform> _transform;
    GameObject* _parent = nullptr;
    /// Set on root objects only.
    Scene* _scene = nullptr;
    int _layer = 0;
    uint32_t _componentsVersion = 1;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    /// Still being put together, or a template: its behaviours must not wake.
    bool _isHeld = true;
    bool _isDestroying = false;
};

/// Where a copy goes. Position and rotation are in the world; left out, the copy keeps the original's local ones.
struct Placement {
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    Ref<Transform> parent;
};

/// Copies a template or a live object with its children and their described fields; references inside the original
/// point inside the copy. `prepare` runs before the copy wakes (Container::Instantiate injects it there).
Ref<GameObject> Instantiate(Ref<GameObject> original, const Placement& placement = {},
                            const std::function<void(GameObject&)>& prepare = {});

/// Removes an object with its children, or one component, at the end of the frame. A stale reference is ignored.
void Destroy(Ref<GameObject> object);
void Destroy(Ref<Component> component);

/// Makes the object a root that loading and unloading scenes leaves in place.
void KeepAcrossLoads(Ref<GameObject> object);

} // namespace Engine
