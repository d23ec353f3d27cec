#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
}

namespace Kelmaro {

/// The analytics events of a run, once per rendered frame after the frame's events are delivered.
class AnalyticsSystem final : public InjectableFeature {
public:
    explicit AnalyticsSystem(Contexts& contexts);
};

/// Binds the framework's analytics facade and the game's analytics service, both made when the container starts.
struct AnalyticsInstaller {
    void InstallBindings(Engine::Container& container) const;
};

} // namespace Kelmaro
