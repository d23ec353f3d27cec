/*
 * Registers the ResetGame console command when the behaviour starts, and carries it out by
 * clearing the injected storage service.
 */
#include "_Game/Sources/Tools/ConsoleCommands.h"

#include "Engine/Console/CommandRegistry.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

void ConsoleCommands::Start() {
    Engine::Commands().Add(this, "ResetGame", &ConsoleCommands::ResetGame);
}

void ConsoleCommands::ResetGame() {
    _storageService->Clear();
}

} // namespace Kelmaro
