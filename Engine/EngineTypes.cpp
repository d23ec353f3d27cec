#include "Engine/EngineTypes.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneContainer>();
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
}

} // namespace Engine
