#pragma once

#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Kelmaro {

/// The board items' skills, fired one by one once they are spun into the container.
class SkillSystem final : public InjectableFeature {
public:
    explicit SkillSystem(Contexts& contexts);
};

/// The spin phase of a stage: the board items' skills, then the opening of the item pick.
class SpinSystems final : public InjectableFeature {
public:
    explicit SpinSystems(Contexts& contexts);
};

} // namespace Kelmaro
