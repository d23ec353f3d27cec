#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Ui/Graphic.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

namespace WorldUiExtensions {

/// A new copy with that depth test. An empty source stands for the default material.
Ref<Material> GetModifiedMaterial(Ref<Material> source, CompareFunction comparison);
/// For an image or a raw image. With Always, no scene geometry hides it.
void SetOnTop(Ref<Graphic> image, CompareFunction comparison);

} // namespace WorldUiExtensions

/// Gives images another depth test, and frees the materials that this takes when it goes.
class DepthTestOverride : public Behaviour {
public:
    void Describe(Fields& fields) override;

    CompareFunction comparison = CompareFunction::Always;

protected:
    void Override(Ref<Graphic> image);

private:
    void OnDestroy() override;

    std::vector<Ref<Material>> _materials;
};

/// Draws the image on its object in front of the scene's geometry.
class DrawImageOverEverything final : public DepthTestOverride {
public:
    void Validate() override;

private:
    void Start() override;
};

/// Draws every image and raw image at or below its object in front of the scene's geometry.
class WorldUiOverEverythingRecursively final : public DepthTestOverride {
    void Awake() override;
};

} // namespace Kelmaro::Common
