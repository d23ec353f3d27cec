#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class TypeRegistry;
}

namespace Kelmaro {

/// What the board's bumpers, gates and splitters do to what touches them, once per fixed step.
class InteractablesSystem final : public InjectableFeature {
public:
    explicit InteractablesSystem(Contexts& contexts);
};

/// Bumpers that speed shurikens up.
class BumpersSystem final : public InjectableFeature {
public:
    explicit BumpersSystem(Contexts& contexts);
};

/// Gates that multiply shurikens and falling bubbles.
class GateMultipliersSystem final : public InjectableFeature {
public:
    explicit GateMultipliersSystem(Contexts& contexts);
};

/// Splitters that split a shuriken in two.
class SplittersSystem final : public InjectableFeature {
public:
    explicit SplittersSystem(Contexts& contexts);
};

/// Registers the interactables' configuration and scene behaviours for content.
void RegisterInteractableTypes(Engine::TypeRegistry& types);

} // namespace Kelmaro
