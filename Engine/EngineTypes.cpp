/*
 * Passes the caller's registry through one registration function per engine module, after adding
 * two types of its own.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Console/GuiSkin.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Particles/ParticleTypes.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/RenderingTypes.h"
#include "Engine/Tweens/TweenTypes.h"
#include "Engine/Ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    // These two are added here directly, while the types below come in through the functions of
    // their modules.
    types.Add<SceneContainer, GuiSkin>();
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderingTypes(types);
    RegisterTweenTypes(types);
    RegisterAnimationTypes(types);
    RegisterParticleTypes(types);
    RegisterUiTypes(types);
}

} // namespace Engine
