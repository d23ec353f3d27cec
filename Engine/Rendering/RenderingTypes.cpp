/*
 * Makes the rendering types known to the type registry, ties file endings to their importers, and
 * gives tweens and animation clips access to colours and sprites.
 */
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
#include "Engine/Tweens/Appearance.h"

namespace Engine {

// Shared bases such as Renderer and StripRenderer are left out, as they are abstract and cannot be
// created. Sprite and Shader are not in the list either; they enter through the importers below
// it.
void RegisterRenderingTypes(TypeRegistry& types) {
    types.Add<Camera, SpriteRenderer, LineRenderer, TrailRenderer, MeshFilter, MeshRenderer, SkinnedMeshRenderer,
              SortingGroup, TextRenderer, VirtualCamera, CameraBrain, RendererConfiguration, Material, Mesh,
              RenderTexture>();
    types.AddImporter(".svg", &Sprite::Import);
    types.AddImporter(".glsl", &Shader::Import);

    // So that tweens and animation clips can fade, tint and swap what the world's renderers show.
    Appearance::AddColored<SpriteRenderer>([](SpriteRenderer& renderer) { return renderer.color; },
                                           [](SpriteRenderer& renderer, Color color) { renderer.color = color; });
    Appearance::AddColored<TextRenderer>([](TextRenderer& renderer) { return renderer.color; },
                                         [](TextRenderer& renderer, Color color) { renderer.color = color; });
    // SpriteRenderer is added a second time, for its picture besides its colour. Each pair is a
    // getter and a setter, and the setter takes the renderer by reference so that it changes the
    // object itself.
    Appearance::AddPictured<SpriteRenderer>(
        [](SpriteRenderer& renderer) { return renderer.sprite; },
        [](SpriteRenderer& renderer, Ref<Sprite> sprite) { renderer.sprite = sprite; });
}

} // namespace Engine
