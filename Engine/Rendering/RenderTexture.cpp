/*
 * Makes render textures at run time and describes their fields for content, with the same size
 * limits either way.
 */
#include "Engine/Rendering/RenderTexture.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    // Checked before the asset is created, so a refused size leaves nothing to unload. Both 1 and
    // 4096 are accepted; the depth bits are not checked here.
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        throw Error("A render texture must be from 1 to 4096 pixels each way, not {}x{}.", width, height);
    }
    const Ref<RenderTexture> made = Resources::Create<RenderTexture>();
    made->width = width;
    made->height = height;
    made->depthBits = depthBits;
    return made;
}

void RenderTexture::Describe(Fields& fields) {
    Texture::Describe(fields);
    fields.Add("width", width).Range(1, 4096);
    fields.Add("height", height).Range(1, 4096);
    fields.Add("depthBits", depthBits).Range(0, 32);
    fields.Add("filterMode", filterMode);
}

} // namespace Engine
