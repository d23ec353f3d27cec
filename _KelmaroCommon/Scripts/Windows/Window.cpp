#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include "Engine/Ui/Canvas.h"
#include "_KelmaroCommon/Scripts/Windows/CanvasGroupExtensions.h"

namespace Kelmaro::Common::GUI {

Ref<Window> Window::Around(const Component& component) {
    const Ref<Window> window = component.GetComponentInParent<Window>();
    if (!window) {
        throw Error("\"{}\" needs a Window on its object or above it.", component.name());
    }
    return window;
}

void Window::Init() {
    if (std::exchange(_initialized, true)) {
        return;
    }
    if (const Ref<Engine::Transform> parent = transform()->parent()) {
        _parentWindow = parent->GetComponentInParent<Window>();
    }
    if (_parentWindow) {
        _parentWindow->Subscribe(this);
    } else {
        _updateManager->Subscribe(this);
    }
}

void Window::Validate() {
    canvasGroup();
}

void Window::DescribeOperations(Operations& operations) {
    operations.Add("Open", [this] { Open(); });
    operations.Add("Close", [this] { Close(); });
}

void Window::OnDestroy() {
    if (_parentWindow) {
        _parentWindow->Unsubscribe(this);
    } else if (_updateManager) {
        _updateManager->UnSubscribe(this);
    }
}

CanvasGroup& Window::canvasGroup() const {
    if (!_canvasGroup) {
        _canvasGroup = RequireComponent<CanvasGroup>();
    }
    return *_canvasGroup;
}

void Window::Open() {
    SetActive(true);
    _openedEvent.Invoke(*this);
}

void Window::Close() {
    if (IsActive()) {
        SetActive(false);
        _closedEvent.Invoke(*this);
    }
}

void Window::SetActive(bool isActive) {
    CanvasGroup& group = canvasGroup();
    group.interactable = isActive;
    group.blocksRaycasts = isActive;
    group.alpha = isActive ? 1.0f : 0.0f;
    if (const Ref<GraphicRaycaster> raycaster = GetComponent<GraphicRaycaster>()) {
        raycaster->enabled(isActive);
    }
}

bool Window::IsActive() const {
    return canvasGroup().alpha > 0;
}

void Window::Subscribe(Ref<IUpdateable> listener) {
    _updateListeners.Add(&*listener, &IUpdateable::UpdateCallback);
}

void Window::Unsubscribe(Ref<IUpdateable> listener) {
    if (listener) {
        _updateListeners.Remove(listener.get(), &IUpdateable::UpdateCallback);
    }
}

void Window::UpdateCallback() {
    if (IsActive()) {
        _updateListeners.Invoke();
    }
}

} // namespace Kelmaro::Common::GUI
