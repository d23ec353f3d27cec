/*
 * Adds the depth and normals feature to the registry passed in, and keeps no state.
 */
#include "_KelmaroCommon/Scripts/Rendering/RenderingFeatureTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "_KelmaroCommon/Scripts/Rendering/DepthNormalsFeature.h"

namespace Kelmaro::Common {

void RegisterRenderingFeatureTypes(Engine::TypeRegistry& types) {
    types.Add<DepthNormalsFeature>();
}

} // namespace Kelmaro::Common
