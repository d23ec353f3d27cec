/*
 * Queues one pass that redraws the opaque scene with a single replacement material into a named
 * temporary target, and decodes that target's pixels. Create must build the pass before it can be
 * queued; the feature owns both pass and material.
 */
#include "_KelmaroCommon/Scripts/Rendering/DepthNormalsFeature.h"

#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Shader.h"

using namespace Engine;

DepthNormalsFeature::RenderPass::RenderPass(Ref<Material> material) : material(material) {
    passEvent = AfterPrePasses;
}

void DepthNormalsFeature::RenderPass::Configure(RenderContext& context) {
    context.SetTarget(context.GetTemporaryTarget(destinationHandle, FilterMode::Point));
    context.Clear({0, 0, 0, 1});
}

void DepthNormalsFeature::RenderPass::Execute(RenderContext& context) {
    context.DrawRenderers(filteringSettings, shaderTags, material);
}

void DepthNormalsFeature::RenderPass::FrameCleanup(RenderContext& context) {
    context.ReleaseTemporaryTarget(destinationHandle);
}

DepthNormalsFeature::Sample DepthNormalsFeature::Decode(Color pixel) {
    const Vector2 planar{pixel.r * 2 - 1, pixel.g * 2 - 1};
    // Rounding can push the planar length just past 1, and the clamp keeps the root from becoming
    // NaN. Red and green of 0.5 give planar (0, 0) and facing -1.
    const float facing = -std::sqrt(std::max(0.0f, 1 - glm::dot(planar, planar)));
    // Blue is the fine part of the depth: alpha 0.5 with blue 0.51 gives 0.502.
    return {{planar, facing}, pixel.a + pixel.b / 255};
}

DepthNormalsFeature::~DepthNormalsFeature() {
    // The pass is null until Create has run.
    if (renderPass && renderPass->material) {
        Resources::Unload(renderPass->material);
    }
}

void DepthNormalsFeature::Create() {
    const Ref<Material> material = Material::Create(Shader::Find("Hidden/Internal-DepthNormalsTexture"));
    // Blending would mix the encoded numbers; the nearest surface simply replaces what lies behind it.
    material->blend = BlendMode::Opaque;
    renderPass = std::make_unique<RenderPass>(material);
}

void DepthNormalsFeature::AddRenderPasses(std::vector<Engine::RenderPass*>& queue, const Camera& /*camera*/) {
    // The queue borrows the pass, which must outlive its use there.
    queue.push_back(renderPass.get());
}
