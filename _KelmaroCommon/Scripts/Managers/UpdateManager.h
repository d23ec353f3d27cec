#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Something that wants a call every frame. The class that implements it must be Tracked.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void UpdateCallback() = 0;
};

/// Calls its listeners from the latest to the first. One subscribed during a pass is first called in the next;
/// any may be unsubscribed or destroyed at any time.
class UpdateDispatcher : public Behaviour {
public:
    /// A listener subscribed twice is called twice.
    void Subscribe(Ref<IUpdateable> listener) { _listeners.push_back(listener); }
    /// Removes the first occurrence, if there is one.
    void UnSubscribe(Ref<IUpdateable> listener);

protected:
    void CallListeners();

private:
    std::vector<Ref<IUpdateable>> _listeners;
    /// How many listeners at the front the running pass has yet to call.
    size_t _uncalled = 0;
};

/// Calls its listeners in every frame's Update.
class UpdateManager final : public UpdateDispatcher {
    void Update() override { CallListeners(); }
};

/// Calls its listeners in every frame's LateUpdate.
class LateFrameManager final : public UpdateDispatcher {
    void LateUpdate() override { CallListeners(); }
};

} // namespace Kelmaro::Common
