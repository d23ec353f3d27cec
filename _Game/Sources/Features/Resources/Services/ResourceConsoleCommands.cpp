/*
 * Registers three console commands that pass their amount to ResourceService::Add, so a change
 * made here is stored and saved like one made in play.
 */
#include "_Game/Sources/Features/Resources/Services/ResourceConsoleCommands.h"

#include "Engine/Console/CommandRegistry.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"

namespace Kelmaro {

void ResourceConsoleCommands::Init() {
    Engine::Commands().Add(this, "AddCoins", &ResourceConsoleCommands::AddCoins, {{"amount"}});
    Engine::Commands().Add(this, "AddGems", &ResourceConsoleCommands::AddGems, {{"amount"}});
    Engine::Commands().Add(this, "AddKeys", &ResourceConsoleCommands::AddKeys, {{"amount"}});
}

// A negative amount takes coins without a check: with 20 owned, -50 leaves -30. The other two
// commands behave alike.
void ResourceConsoleCommands::AddCoins(int amount) {
    _resourceService->Add(ResourceType::SoftCurrency, amount);
}

void ResourceConsoleCommands::AddGems(int amount) {
    _resourceService->Add(ResourceType::HardCurrency, amount);
}

void ResourceConsoleCommands::AddKeys(int amount) {
    _resourceService->Add(ResourceType::Key, amount);
}

} // namespace Kelmaro
