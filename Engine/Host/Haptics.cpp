/*
 * Turns each kind into one fixed pulse on the running application's host: low strength, high
 * strength, then seconds.
 */
#include "Engine/Host/Haptics.h"

#include "Engine/Host/Application.h"

namespace Engine::Haptics {

void Play(HapticKind kind) {
    // Fetched before the switch, so even None throws when no application is running.
    Host& host = Application::current().host();
    switch (kind) {
    case HapticKind::Selection:
        return host.Rumble(0, 0.3f, 0.015f);
    case HapticKind::Success:
        return host.Rumble(0.3f, 0.8f, 0.15f);
    case HapticKind::Warning:
        return host.Rumble(0.6f, 0.4f, 0.2f);
    case HapticKind::Failure:
        return host.Rumble(1, 0.3f, 0.35f);
    case HapticKind::LightImpact:
        return host.Rumble(0.15f, 0.4f, 0.03f);
    case HapticKind::MediumImpact:
        return host.Rumble(0.5f, 0.6f, 0.05f);
    case HapticKind::HeavyImpact:
        return host.Rumble(1, 0.8f, 0.08f);
    // Listed so that the switch covers every kind.
    case HapticKind::None:
        return;
    }
}

} // namespace Engine::Haptics
