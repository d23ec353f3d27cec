#pragma once

namespace Engine {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

namespace Haptics {

/// One pulse of the device's motors. A device without any does nothing.
void Play(HapticKind kind);

} // namespace Haptics
} // namespace Engine
