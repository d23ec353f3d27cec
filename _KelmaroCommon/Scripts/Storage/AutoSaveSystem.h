#pragma once

#include "Engine/Core/Ref.h"

namespace Kelmaro::Common {

class IApplicationEventService;
class IStorageService;

/// Saves when the application is paused or quits.
class AutoSaveSystem final : public Engine::Tracked {
public:
    AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService);

private:
    IStorageService& _storageService;
};

} // namespace Kelmaro::Common
