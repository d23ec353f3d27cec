/*
 * Walks the listeners backwards by a counter instead of an iterator, so the list may change during
 * a pass.
 */
#include "_KelmaroCommon/Scripts/Managers/UpdateManager.h"

namespace Kelmaro::Common {

void UpdateDispatcher::UnSubscribe(Ref<IUpdateable> listener) {
    const auto found = std::find(_listeners.begin(), _listeners.end(), listener);
    if (found == _listeners.end()) {
        return;
    }
    // With two still uncalled, removing index 1 leaves one to call; removing index 3 changes
    // nothing.
    if (static_cast<size_t>(found - _listeners.begin()) < _uncalled) {
        --_uncalled;
    }
    _listeners.erase(found);
}

void UpdateDispatcher::CallListeners() {
    std::erase(_listeners, nullptr);
    _uncalled = _listeners.size();
    while (_uncalled > 0) {
        if (IUpdateable* listener = _listeners[--_uncalled].get()) {
            listener->UpdateCallback();
        }
    }
}

} // namespace Kelmaro::Common
