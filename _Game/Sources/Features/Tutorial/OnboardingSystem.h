#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class Container;
class TypeRegistry;
} // namespace Engine

namespace Kelmaro {

/// Starts the registry of tutorial targets. The onboarding service makes the registry before any scene object can
/// register, so neither pipeline runs this feature.
class OnboardingSystem final : public InjectableFeature {
public:
    explicit OnboardingSystem(Contexts& contexts);
};

/// Binds the onboarding service and its console commands, which register themselves at once.
struct OnboardingInstaller {
    void InstallBindings(Engine::Container& container) const;
};

/// The tutorial brains, triggers, targets, steps and views, and the onboarding configuration.
void RegisterTutorialTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro
