#pragma once

#include "Engine/Entities/Systems.h"

class Contexts;

namespace Kelmaro {

/// Starts the registry of tutorial targets empty.
class TutorialTargetsRegistryInitSystem final : public Engine::Entities::IInitializeSystem {
public:
    explicit TutorialTargetsRegistryInitSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

} // namespace Kelmaro
