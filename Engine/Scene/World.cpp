/*
 * Holds the scenes' object trees and takes their objects from insertion to destruction. Loading
 * builds the objects detached, inserts them while they are held, and releases them only once the
 * whole scene stands. Destruction goes the other way: behaviours are disabled, then get OnDestroy,
 * and only then are their objects taken out of the tree and freed. Scene work and destructions are
 * queued, and carried out when RunRequests and FinishDestructions are called. Behaviours report
 * through OnRunning and OnStopped, which feed the start queue and the update lists.
 */
#include "Engine/Scene/World.h"

#include "Engine/Content/HierarchyBuilder.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/FrameClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"

namespace Engine {

AsyncOperation World::Request(std::function<Ref<Object>()> work) {
    return _requests.emplace_back(PendingRequest{std::move(work), {}}).operation;
}

void World::RunRequests() {
    // A routine that unloads scenes one by one finishes within the frame, so no half of a game is ever updated.
    // The limit only stops a routine that never stops asking.
    constexpr int MostPerFrame = 64;
    _hasLoadedThisFrame = false;
    // Load raises the flag from inside work(), so the first load ends the loop even when it fails,
    // and the remaining requests wait for a later call.
    for (int done = 0; done < MostPerFrame && !_requests.empty() && !_hasLoadedThisFrame; ++done) {
        // Taken off the queue before it runs, so that work that throws is not run again and work
        // that queues more requests appends behind the others.
        const PendingRequest request = std::move(_requests.front());
        _requests.pop_front();
        Ref<Object> result;
        try {
            result = request.work();
        } catch (const std::exception&) {
            request.operation.Fail(std::current_exception());
            continue;
        }
        request.operation.Complete(result);
    }
}

void World::Load(const std::string& name, LoadSceneMode mode) {
    _hasLoadedThisFrame = true;
    const std::string file = Scenes::FileOf(name);
    std::vector<std::unique_ptr<Object>> inlineAssets;
    // Reading and building come before any unloading, so a file that cannot be read or parsed
    // throws while the current scenes are still intact.
    std::vector<std::unique_ptr<GameObject>> built =
        HierarchyBuilder::BuildScene(ContentNode::Parse(file, Resources::ReadFile(file)), inlineAssets);
    while (mode == LoadSceneMode::Single && !_scenes.empty()) {
        Unload(*_scenes.back());
    }
    if (mode == LoadSceneMode::Single) {
        PerApplication<FrameClock>().levelLoadTime = PerApplication<FrameClock>().time;
    }

    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(name));
    scene._assets = std::move(inlineAssets);
    // An additive load keeps the active scene. After a single load the old one is gone, its Ref
    // reads as empty, and the new scene takes over.
    if (!_active) {
        _active = scene;
    }
    std::vector<Ref<GameObject>> roots;
    for (std::unique_ptr<GameObject>& root : built) {
        roots.emplace_back(Insert(std::move(root), nullptr, &scene));
    }
    // All roots are in place before the first component is told, so a component can reach objects
    // under any root. If one throws, the whole scene goes again while its objects are still held.
    try {
        for (const Ref<GameObject>& root : roots) {
            for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
                component->OnSceneAssembled();
            }
        }
    } catch (const std::exception&) {
        Unload(scene);
        throw;
    }
    // Every hold is cleared before the first sync, so that a behaviour waking under one root does
    // not meet another root that is still held.
    for (const Ref<GameObject>& root : roots) {
        ClearHold(*root);
    }
    for (const Ref<GameObject>& root : roots) {
        root->SyncBehaviours();
    }
}

void World::Unload(Scene& scene) {
    DestroyRoots(scene);
    // This destroys the scene, so `scene` must not be used below. If it was the active one,
    // _active now reads as empty and the oldest remaining scene replaces it.
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& loaded) { return loaded.get() == &scene; });
    if (!_active && !_scenes.empty()) {
        _active = _scenes.front().get();
    }
}

void World::DestroyRoots(Scene& scene) {
    // The roots are passed as a function because EndBelow asks for them again each round; a root
    // that an OnDestroy adds to this scene is then found too.
    EndBelow([&scene] {
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : scene._roots) {
            roots.emplace_back(*root);
        }
        return roots;
    });
    while (!scene._roots.empty()) {
        // The returned owner is discarded, which frees the object.
        Extract(*scene._roots.back());
    }
}

void World::EndBelow(const std::function<std::vector<Ref<GameObject>>()>& roots) {
    // An OnDestroy may make new objects among the dying ones, so go round until each of them has had its own.
    std::vector<Ref<Behaviour>> behaviours;
    // End marks what it was given, so a round collects only newcomers. If ending A and B makes C
    // below the same root, the second round collects C alone, and the third finds nothing and
    // stops the loop.
    do {
        behaviours.clear();
        for (const Ref<GameObject>& root : roots()) {
            for (const Ref<Behaviour>& behaviour : root->GetComponentsInChildren<Behaviour>(Search::IncludeInactive)) {
                if (!behaviour->_isEnding) {
                    behaviours.push_back(behaviour);
                }
            }
        }
        End(behaviours);
    } while (!behaviours.empty());
}

void World::DestroyEverything() {
    _requests.clear();
    while (!_scenes.empty()) {
        Unload(*_scenes.back());
    }
    // The kept objects go last, so an OnDestroy in a scene can still reach them.
    DestroyRoots(_kept);
}

GameObject& World::Insert(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
    GameObject& inserted = *object;
    inserted._parent = parent;
    // Only a root stores its scene; a child leaves it null. Both links must be set before
    // SiblingsOf, which chooses the list by them.
    inserted._scene = parent ? nullptr : scene;
    SiblingsOf(inserted).push_back(std::move(object));
    inserted._transform->Invalidate();
    inserted.StoreActivity();
    inserted._transform->NotifyParent();
    return inserted;
}

// Hands ownership to the caller; ignoring the result destroys the object.
std::unique_ptr<GameObject> World::Extract(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<GameObject>::get);
    std::unique_ptr<GameObject> extracted = std::move(*place);
    siblings.erase(place);
    // The parent is notified after the child has left its list but before the link to it is
    // cleared.
    object._transform->NotifyParent();
    object._parent = nullptr;
    object._scene = nullptr;
    return extracted;
}

std::vector<std::unique_ptr<GameObject>>& World::SiblingsOf(GameObject& object) {
    // An extracted object has neither link as well, until Insert gives it one.
    if (!object._parent && !object._scene) {
        throw Error("\"{}\" is a template. Instantiate it and work on the copy.", object.name());
    }
    return object._parent ? object._parent->_children : object._scene->_roots;
}

void World::Release(GameObject& object) {
    // The hold is cleared all the way down before the sync, for the same reason as in Load.
    ClearHold(object);
    object.SyncBehaviours();
}

void World::ClearHold(GameObject& object) {
    object._isHeld = false;
    for (const auto& child : object._children) {
        ClearHold(*child);
    }
}

void World::DestroyLater(GameObject& object) {
    if (!object.scene()) {
        throw Error("\"{}\" belongs to a template and cannot be destroyed.", object.name());
    }
    if (!std::exchange(object._isDestroying, true)) {
        _doomed.emplace_back(object);
    }
}

void World::DestroyLater(Component& component) {
    if (component.transform() == &component) {
        throw Error("The transform of \"{}\" cannot be destroyed. Destroy its object.", component.name());
    }
    // Needs no flag against queuing twice: the first entry frees the component, and the second Ref
    // then reads as empty and is skipped.
    _doomed.emplace_back(component);
}

void World::FinishDestructions() {
    // Goes by index and reads the size anew, since an OnDestroy may queue more and make the vector
    // reallocate. Those additions are finished in this same call. An entry that went with its
    // parent earlier reads as empty.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (const Ref<GameObject> object = _doomed[i].As<GameObject>()) {
            EndBelow([&object] { return std::vector<Ref<GameObject>>{object}; });
            Extract(*object);
        } else if (const Ref<Component> component = _doomed[i].As<Component>()) {
            if (const Ref<Behaviour> behaviour = component.As<Behaviour>()) {
                End({behaviour});
            }
            auto& siblings = component->_gameObject->_components;
            const auto place = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
            ++component->_gameObject->_componentsVersion;
            // Holds the component until the block ends, so its destructor runs after the list has
            // closed up.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
    }
    _doomed.clear();
}

// Two passes, so that no behaviour in the group is still enabled when the first OnDestroy runs.
void World::End(const std::vector<Ref<Behaviour>>& behaviours) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        behaviour->_isEnding = true;
        behaviour->Sync();
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
        // Clearing the flag gives OnDestroy at most once, and not at all to a behaviour that never
        // woke.
        if (std::exchange(behaviour->_isAwake, false)) {
            Guarded([&] { behaviour->OnDestroy(); }, behaviour.get());
        }
    }
}

void World::OnRunning(Behaviour& behaviour) {
    // Stopping and running again before the first Start queues a behaviour twice; RunStarts lets
    // only one entry through. It joins the update lists at once, but they pass over it until it
    // has started.
    if (!behaviour._hasStarted) {
        _awaitingStart.emplace_back(behaviour);
    }
    for (UpdateList& list : _updates) {
        list.Add(behaviour);
    }
}

void World::OnStopped(Behaviour& behaviour) {
    for (UpdateList& list : _updates) {
        list.Remove(behaviour);
    }
}

void World::RunStarts() {
    // Start may set further behaviours running, which append here and are started in the same
    // call.
    for (size_t i = 0; i < _awaitingStart.size(); ++i) {
        Behaviour* behaviour = _awaitingStart[i].get();
        // One that is not running loses its place without being marked as started, so OnRunning
        // queues it again later.
        if (behaviour && behaviour->_isRunning && !std::exchange(behaviour->_hasStarted, true)) {
            Guarded([&] { behaviour->Start(); }, behaviour);
        }
    }
    _awaitingStart.clear();
}

void World::RunUpdates(UpdateKind kind) {
    RunStarts();
    updates(kind).Run();
}

void World::NotifyAwakeBehaviours(const std::function<void(Behaviour&)>& notify) {
    for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        // Checked at each one's turn, as an earlier notification may have changed it.
        if (behaviour->_isAwake) {
            Guarded([&] { notify(*behaviour); }, behaviour.get());
        }
    }
}

void World::NotifyFocus(bool hasFocus) {
    NotifyAwakeBehaviours([hasFocus](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    NotifyAwakeBehaviours([isPaused](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
}

void World::NotifyQuit() {
    NotifyAwakeBehaviours([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

} // namespace Engine
