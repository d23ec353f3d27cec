#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// Steps the physics worlds by hand, so that the contacts of a step reach the systems after it in the same run.
class PhysicsSystem final : public InjectableFeature {
public:
    explicit PhysicsSystem(Contexts& contexts);
};

} // namespace Kelmaro
