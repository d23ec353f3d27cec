#pragma once

#include "Engine/Rendering/RenderPass.h"

#include <memory>

/// Draws each camera's opaque scene, before the camera's own drawing, into a target of depths and normals that shaders
/// sample as "_DepthNormalsTexture". The encoding is that of the built-in shader "Hidden/Internal-DepthNormalsTexture".
class DepthNormalsFeature final : public Engine::RenderFeature {
public:
    /// A pixel of the target, read back.
    struct Sample {
        /// In the camera's axes, towards the camera.
        Engine::Vector3 normal;
        /// 0 on the near plane, 1 on the far one.
        float depth = 0;
    };

    /// Draws the opaque renderers that take part in depth passes, with one material in place of theirs.
    class RenderPass final : public Engine::RenderPass {
    public:
        explicit RenderPass(Engine::Ref<Engine::Material> material);

        void Configure(Engine::RenderContext& context) override;
        void Execute(Engine::RenderContext& context) override;
        void FrameCleanup(Engine::RenderContext& context) override;

        Engine::Ref<Engine::Material> material;
        std::string destinationHandle = "_DepthNormalsTexture";
        std::vector<std::string> shaderTags{"DepthOnly"};
        Engine::FilteringSettings filteringSettings{.queue = Engine::RenderQueueRange::Opaque,
                                                    .layers = Engine::LayerMask::Everything()};
    };

    static Sample Decode(Engine::Color pixel);

    ~DepthNormalsFeature() override;

    void AddRenderPasses(std::vector<Engine::RenderPass*>& queue, const Engine::Camera& camera) override;

    std::unique_ptr<RenderPass> renderPass;

private:
    void Create() override;
};
