/*
 * Adds Sound and SoundPlayer to the type registry, the audio area's share of registration.
 */
#include "_KelmaroCommon/Scripts/Audio/SoundTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Audio/SoundPlayer.h"

namespace Kelmaro::Common {

void RegisterSoundTypes(Engine::TypeRegistry& types) {
    types.Add<Sound, SoundPlayer>();
}

} // namespace Kelmaro::Common
