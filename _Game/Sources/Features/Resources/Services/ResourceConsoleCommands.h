#pragma once

#include "Engine/Injection/Injected.h"

namespace Kelmaro {

class ResourceService;

/// Debug console commands that grant or take coins, gems and keys: `AddCoins`, `AddGems`, `AddKeys`.
class ResourceConsoleCommands final : public Engine::Injectable {
public:
    void AddCoins(int amount);
    void AddGems(int amount);
    void AddKeys(int amount);

private:
    void Init() override;

    Engine::Injected<ResourceService> _resourceService{this};
};

} // namespace Kelmaro
