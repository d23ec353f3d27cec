#include "Engine/EngineTypes.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneContainer>();
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
}

} // namespace Engine
