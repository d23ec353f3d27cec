#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/UpdateList.h"

#include <deque>

namespace Engine {

/// Owns the scenes and drives their objects' life cycle. Game code uses Scenes, Instantiate and Destroy instead.
class World {
public:
    static World& Get() { return PerApplication<World>(); }

    // The frame loop's side.

    /// Does the work asked for so far, up to and including one scene load.
    void RunRequests();
    /// Starts the behaviours that are waiting to, then makes one pass.
    void RunUpdates(UpdateKind kind);
    void FinishDestructions();
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();
    void DestroyEverything();

    // Scenes.

    /// Queues work for the start of a later frame.
    AsyncOperation Request(std::function<Ref<Object>()> work);
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);
    std::span<const std::unique_ptr<Scene>> scenes() const { return _scenes; }
    Scene& activeScene() { return _active ? *_active : _kept; }
    void activeScene(Ref<Scene> scene) { _active = scene; }
    Scene& keptScene() { return _kept; }

    // Objects.

    /// Puts a held object under the parent, or else at the root of the scene.
    static GameObject& Insert(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);
    static std::unique_ptr<GameObject> Extract(GameObject& object);
    static std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);
    /// Lets a held object and everything below it wake.
    static void Release(GameObject& object);
    void DestroyLater(GameObject& object);
    void DestroyLater(Component& component);

    void OnRunning(Behaviour& behaviour);
    void OnStopped(Behaviour& behaviour);
    UpdateList& updates(UpdateKind kind) { return _updates[static_cast<size_t>(kind)]; }

private:
    struct PendingRequest {
        std::function<Ref<Object>()> work;
        AsyncOperation operation;
    };

    void RunStarts();
    void NotifyAwakeBehaviours(const std::function<void(Behaviour&)>& notify);
    static void ClearHold(GameObject& object);
    /// Disables the behaviours, then gives each its OnDestroy. All of them still exist meanwhile.
    static void End(const std::vector<Ref<Behaviour>>& behaviours);
    /// Ends every behaviour below the roots, including those that the endings themselves add there.
    static void EndBelow(const std::function<std::vector<Ref<GameObject>>()>& roots);
    static void DestroyRoots(Scene& scene);

    std::array<UpdateList, 3> _updates{UpdateList(UpdateKind::Fixed), UpdateList(UpdateKind::Frame),
                                       UpdateList(UpdateKind::Late)};
    std::vector<Ref<Behaviour>> _awaitingStart;
    std::vector<Ref<Object>> _doomed;
    std::deque<PendingRequest> _requests;
    bool _hasLoadedThisFrame = false;

    Scene _kept{"Kept across loads"};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
};

} // namespace Engine
