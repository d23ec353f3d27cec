#pragma once

#include <memory>

namespace Engine {

/// The points of a frame at which engine modules work, in order. Fixed steps come before all of them.
enum class FramePhase {
    Input,     ///< Pointer events reach the interface; Update follows.
    Tweens,    ///< After Update and the routines.
    Animation, ///< Animators and particles; LateUpdate follows.
    Layout,    ///< After LateUpdate and the frame's destructions: cameras, interface layout, audio.
    Render,
};

/// A part of the engine that works every frame, from its first use through PerApplication on.
class Module {
public:
    virtual ~Module() = default;
    virtual void RunPhase(FramePhase) {}
    /// Drops whatever was made from assets (textures, say) that nothing uses any more.
    virtual void ReleaseUnusedAssets() {}
};

namespace Detail {

void KeepUntilShutdown(std::shared_ptr<void> object, Module* module, void (*forget)());
void RunModules(FramePhase phase);
void ReleaseUnusedAssetsOfModules();
/// Destroys the newest first.
void DestroyPerApplicationObjects();

} // namespace Detail

/// The running application's one T, made on first use and destroyed at shutdown, after the scenes and the assets.
/// Use it in place of a mutable static, so that nothing leaks from one boot into the next.
template <class T>
T& PerApplication() {
    static T* instance = nullptr;
    if (!instance) {
        auto made = std::make_shared<T>();
        T* object = made.get();
        Module* module = nullptr;
        if constexpr (std::is_base_of_v<Module, T>) {
            module = object;
        }
        Detail::KeepUntilShutdown(std::move(made), module, [] { instance = nullptr; });
        instance = object;
    }
    return *instance;
}

} // namespace Engine
