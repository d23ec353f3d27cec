#pragma once

#include "_KelmaroCommon/Scripts/Collections/BetterEvent.h"
#include "_KelmaroCommon/Scripts/Managers/UpdateManager.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelmaro::Common::GUI {

/// A panel that is shown and hidden through its canvas group, and relays each frame to its listeners while visible.
/// A subclass that overrides Init, Validate, DescribeOperations or OnDestroy calls this one's too.
class Window : public Behaviour, public IUpdateable {
public:
    /// The window on that component's object or the nearest above it. Throws an Error when there is none.
    static Ref<Window> Around(const Component& component);

    void Init() override;
    void Validate() override;

    /// Raises Opened, even when it is open already.
    void Open();
    /// Raises Closed, unless it is hidden already.
    void Close();
    /// Shows or hides it without raising anything.
    void SetActive(bool isActive);
    bool IsActive() const;

    BetterEvent<Window&>& Opened() { return _openedEvent; }
    BetterEvent<Window&>& Closed() { return _closedEvent; }

    void Subscribe(Ref<IUpdateable> listener);
    void Unsubscribe(Ref<IUpdateable> listener);
    void UpdateCallback() override;

protected:
    void DescribeOperations(Operations& operations) override;
    void OnDestroy() override;

private:
    static constexpr size_t ExpectedCallbacks = 10;

    /// Found on first use, since a view above the window is injected, and may use it, before its own Init.
    CanvasGroup& canvasGroup() const;

    mutable Ref<CanvasGroup> _canvasGroup;
    Event<> _updateListeners;
    BetterEvent<Window&> _openedEvent{ExpectedCallbacks};
    BetterEvent<Window&> _closedEvent{ExpectedCallbacks};
    Injected<UpdateManager> _updateManager{this};
    Ref<Window> _parentWindow;
    bool _initialized = false;
};

} // namespace Kelmaro::Common::GUI
