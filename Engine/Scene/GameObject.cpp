/*
 * Keeps the tree of objects and their components, and tells behaviours when activity changes. An
 * object owns its children and components; activity is first stored through the subtree and only
 * then announced, so that behaviours see a settled hierarchy. Announcements and messages go
 * through a snapshot, because a callback may add, move or destroy objects. New objects and copies
 * are put into the world, set up, and only then released.
 */
#include "Engine/Scene/GameObject.h"

#include "Engine/Content/HierarchyBuilder.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// A snapshot of the behaviours that a notification is to reach, since they may rearrange the hierarchy meanwhile.
/// Nested snapshots share one buffer, so activating an object allocates nothing once it has grown.
class BehaviourSnapshot {
public:
    BehaviourSnapshot() : _stack(PerApplication<Stack>().behaviours), _first(_stack.size()) {}
    BehaviourSnapshot(const BehaviourSnapshot&) = delete;
    // Snapshots must end in the reverse order of their making, as scopes do; each cuts the shared
    // buffer back to where it began.
    ~BehaviourSnapshot() { _stack.resize(_first); }

    void AddOwn(const GameObject& object) {
        for (const auto& component : object.components()) {
            if (Behaviour* behaviour = component->asBehaviour()) {
                _stack.emplace_back(behaviour);
            }
        }
    }

    void AddSubtree(const GameObject& object) {
        AddOwn(object);
        for (const auto& child : object.children()) {
            AddSubtree(*child);
        }
    }

    template <class F>
    void ForEach(F call) const {
        // The end is fixed first and entries are reached by index: a call may make a nested
        // snapshot, which appends to the same buffer and may reallocate it.
        for (size_t i = _first, end = _stack.size(); i < end; ++i) {
            // A behaviour destroyed by an earlier call leaves an empty reference and is skipped.
            if (Behaviour* behaviour = _stack[i].get()) {
                call(*behaviour);
            }
        }
    }

    void Send(std::string_view operation) const {
        ForEach([operation](Behaviour& behaviour) {
            // Tested at the moment of the call, since an earlier receiver may have deactivated
            // this one's object. Whether the behaviour itself is enabled does not matter.
            if (behaviour.gameObject()->activeInHierarchy()) {
                Guarded([&] { behaviour.Call(operation); }, &behaviour);
            }
        });
    }

private:
    struct Stack {
        std::vector<Ref<Behaviour>> behaviours;
    };

    std::vector<Ref<Behaviour>>& _stack;
    size_t _first;
};

} // namespace

GameObject::GameObject(std::string name, const ObjectType* transformType) : _name(std::move(name)) {
    // The transform is attached first, and so is the last component to be destroyed.
    _transform = dynamic_cast<Transform&>(Attach(transformType ? *transformType : ObjectTypeOf<Transform>()));
}

GameObject::~GameObject() {
    // Newest first, so that a destructor still finds its transform and its parents whole.
    while (!_children.empty()) {
        // Moved out and removed from the list before it dies at the end of the loop body, so its
        // destructor does not find itself among the children.
        const std::unique_ptr<GameObject> last = std::move(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent, const ObjectType* transformType) {
    GameObject& object = World::Insert(std::unique_ptr<GameObject>(new GameObject(std::move(name), transformType)),
                                       parent ? parent->gameObject().get() : nullptr, &World::Get().activeScene());
    object._transform->OnParentChanged();
    World::Release(object);
    return object;
}

void GameObject::layer(int value) {
    // Checked before storing, so a bad number leaves the old layer in place.
    if (value < 0 || value >= LayerCount) {
        throw Error("A layer is a number from 0 to {}, not {}.", LayerCount - 1, value);
    }
    _layer = value;
}

Ref<Scene> GameObject::scene() const {
    // The root's scene counts; a child asks upward and does not consult its own field.
    return _parent ? _parent->scene() : Ref<Scene>(_scene);
}

void GameObject::SetActive(bool active) {
    // The parent is notified only when the object's own flag changes, whatever that does to its
    // activity in the hierarchy.
    if (std::exchange(_activeSelf, active) != active) {
        _transform->NotifyParent();
    }
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    const bool wasActive = _activeInHierarchy;
    // The flags of the whole subtree are stored before any behaviour is called. Otherwise an
    // OnEnable could see a sibling or child with outdated activity.
    StoreActivity();
    if (_activeInHierarchy != wasActive) {
        SyncBehaviours();
    }
}

void GameObject::StoreActivity() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // The walk stops where the result stays the same. If A is switched off above an inactive B, B
    // stays false and its children are not visited.
    if (std::exchange(_activeInHierarchy, active) != active) {
        for (const auto& child : _children) {
            child->StoreActivity();
        }
    }
}

void GameObject::SyncBehaviours() {
    BehaviourSnapshot snapshot;
    snapshot.AddSubtree(*this);
    // Sync works out each behaviour's needs from the state at that moment, so a callback that
    // reverses the change does not cause outdated calls.
    snapshot.ForEach([](Behaviour& behaviour) { behaviour.Sync(); });
}

void GameObject::SendMessage(std::string_view operation) {
    BehaviourSnapshot snapshot;
    snapshot.AddOwn(*this);
    snapshot.Send(operation);
}

void GameObject::BroadcastMessage(std::string_view operation) {
    BehaviourSnapshot snapshot;
    snapshot.AddSubtree(*this);
    snapshot.Send(operation);
}

Component& GameObject::Attach(const ObjectType& type) {
    std::unique_ptr<Object> made = type.create();
    // Ownership stays with `made` until the type is known to fit, so a wrong object is freed when
    // this throws.
    if (!dynamic_cast<Component*>(made.get())) {
        throw Error("{} is not a component.", TypeName(type.info));
    }
    Component& component = *_components.emplace_back(static_cast<Component*>(made.release()));
    ++_componentsVersion;
    // The component's constructor has already run without an object; from here on it can reach its
    // object and siblings.
    component._gameObject = this;
    component._type = &type;
    return component;
}

void GameObject::Wake(Component& component) {
    if (Behaviour* behaviour = component.asBehaviour()) {
        behaviour->Sync();
    }
}

Component* GameObject::FindOwn(Test test) const {
    for (const auto& component : _components) {
        if (test(component.get())) {
            return component.get();
        }
    }
    return nullptr;
}

Component& GameObject::RequireOwn(Test test, const std::type_info& type) const {
    Component* found = FindOwn(test);
    if (!found) {
        throw Error("The object \"{}\" needs a {}.", _name, TypeName(type));
    }
    return *found;
}

Component* GameObject::FindUpward(Test test) const {
    Component* own = FindOwn(test);
    // The nearest match wins, beginning with this object. Activity is not considered on the way
    // up.
    return own || !_parent ? own : _parent->FindUpward(test);
}

Component* GameObject::FindDownward(Test test, Search search) const {
    // This object is tested even when it is inactive; the search mode applies only to what lies
    // below. Children are searched depth first, in order, up to the first match.
    Component* found = FindOwn(test);
    for (size_t i = 0; i < _children.size() && !found; ++i) {
        // Uses the child's own flag, not its activity in the hierarchy, so searching from an
        // inactive object still finds children that are switched on themselves.
        if (_children[i]->_activeSelf || search == Search::IncludeInactive) {
            found = _children[i]->FindDownward(test, search);
        }
    }
    return found;
}

std::vector<Component*> GameObject::Collect(Test test, std::optional<Search> below) const {
    std::vector<Component*> found;
    // The lambda receives itself as an argument because it cannot name itself for the recursion.
    const auto visit = [&](const auto& self, const GameObject& object) -> void {
        for (const auto& component : object._components) {
            if (test(component.get())) {
                found.push_back(component.get());
            }
        }
        for (const auto& child : object._children) {
            // Without a value in `below`, only this object's components are collected. With one, a
            // switched-off child hides its whole subtree unless inactive objects are included.
            if (below && (child->_activeSelf || below == Search::IncludeInactive)) {
                self(self, *child);
            }
        }
    };
    visit(visit, *this);
    return found;
}

Ref<GameObject> Instantiate(Ref<GameObject> original, const Placement& placement,
                            const std::function<void(GameObject&)>& prepare) {
    GameObject* parent = placement.parent ? placement.parent->gameObject().get() : nullptr;
    GameObject& copy = World::Insert(HierarchyBuilder::Copy(*original), parent, &World::Get().activeScene());
    HierarchyBuilder::SettleTransforms(copy);
    // Placed after the insertion under its parent, so that a later change of parent cannot alter
    // the requested position; without one, the copied placement stays.
    if (placement.position) {
        copy.transform()->position(*placement.position);
    }
    if (placement.rotation) {
        copy.transform()->rotation(*placement.rotation);
    }
    if (prepare) {
        try {
            // Runs before the release, so the caller can set fields on the copy while it is still
            // held.
            prepare(copy);
        } catch (const std::exception&) {
            // The copy is already in the world, so it must be destroyed there before the caller
            // gets the error.
            Destroy(copy);
            throw;
        }
    }
    World::Release(copy);
    return copy;
}

void Destroy(Ref<GameObject> object) {
    // An empty reference is ignored. The object is handed over for later destruction, so code
    // still running on it can finish.
    if (object) {
        World::Get().DestroyLater(*object);
    }
}

void Destroy(Ref<Component> component) {
    if (component) {
        World::Get().DestroyLater(*component);
    }
}

void KeepAcrossLoads(Ref<GameObject> object) {
    // Detached first, because the object must be a root before it is taken out of its scene and
    // inserted into the kept one.
    object->transform()->SetParent({});
    World::Insert(World::Extract(*object), nullptr, &World::Get().keptScene());
}

} // namespace Engine
