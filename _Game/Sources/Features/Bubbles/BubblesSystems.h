#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro {

/// What bubbles reaching the collector and hits on the reset bubble do, once per fixed step.
class BubblesFixedStepSystem final : public InjectableFeature {
public:
    explicit BubblesFixedStepSystem(Contexts& contexts);
};

/// The life of the bubble sets on the board and the choice of their reset bubble, once per rendered frame.
class BubblesVariableStepSystem final : public InjectableFeature {
public:
    explicit BubblesVariableStepSystem(Contexts& contexts);
};

/// Registers the bubbles' configuration and scene behaviours for content.
void RegisterBubbleTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro
