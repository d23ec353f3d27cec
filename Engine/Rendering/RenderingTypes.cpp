#include "Engine/Rendering/RenderingTypes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderPass.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/VirtualCamera.h"

namespace Engine {

void RegisterRenderingTypes(TypeRegistry& types) {
    types.Add<Camera, SpriteRenderer, LineRenderer, TrailRenderer, MeshFilter, MeshRenderer, SkinnedMeshRenderer,
              SortingGroup, TextRenderer, VirtualCamera, CameraBrain, RendererConfiguration, Material, Mesh,
              RenderTexture>();
    types.AddImporter(".svg", &Sprite::Import);
    types.AddImporter(".glsl", &Shader::Import);
}

} // namespace Engine
