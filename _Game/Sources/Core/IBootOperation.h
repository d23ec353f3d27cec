#pragma once

#include "Engine/Routines/Task.h"

namespace Kelmaro {

/// One awaited step of start-up, run after the scenes are loaded and before the boot is announced.
class IBootOperation {
public:
    virtual ~IBootOperation() = default;
    virtual Engine::Task<> Invoke() = 0;
};

} // namespace Kelmaro
