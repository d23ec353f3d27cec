/*
 * Replaces the material of interface graphics with a copy that has another depth test. Both
 * components pass the graphics they pick to the shared Override, one from Start and the other from
 * Awake, where inactive children count too. Override records each copy, and OnDestroy unloads the
 * recorded ones.
 */
#include "_KelmaroCommon/Scripts/Extensions/WorldUiExtensions.h"

#include "Engine/Content/Resources.h"
#include "Engine/Ui/Image.h"

namespace Kelmaro::Common {

Ref<Material> WorldUiExtensions::GetModifiedMaterial(Ref<Material> source, CompareFunction comparison) {
    // The depth test is set on a copy, since setting it on the source would change every graphic
    // that uses that material.
    const Ref<Material> copy = Material::Copy(source);
    copy->depthTest = comparison;
    return copy;
}

void WorldUiExtensions::SetOnTop(Ref<Graphic> image, CompareFunction comparison) {
    image->material = GetModifiedMaterial(image->material, comparison);
}

void DepthTestOverride::Describe(Fields& fields) {
    fields.Add("comparison", comparison);
}

void DepthTestOverride::Override(Ref<Graphic> image) {
    WorldUiExtensions::SetOnTop(image, comparison);
    // Read after SetOnTop has assigned it, so the list gets the new copy and not the material that
    // the image had before.
    _materials.push_back(image->material);
}

void DepthTestOverride::OnDestroy() {
    for (const Ref<Material>& material : _materials) {
        Resources::Unload(material);
    }
}

void DrawImageOverEverything::Validate() {
    RequireComponent<Image>();
}

void DrawImageOverEverything::Start() {
    Override(RequireComponent<Image>());
}

void WorldUiOverEverythingRecursively::Awake() {
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
        if (graphic.As<Image>() || graphic.As<RawImage>()) {
            Override(graphic);
        }
    }
}

} // namespace Kelmaro::Common
