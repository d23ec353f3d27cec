#pragma once

#include "Engine/Content/AssetReference.h"

#include <functional>

namespace Engine {
class AudioClip;
class GameObject;
} // namespace Engine

namespace Kelmaro {

/// A reference to an asset that is loaded once, on first use, and then handed to every caller that asks for it.
template <class T>
class NimbrelAssetReference : public Engine::AssetReference<T> {
public:
    NimbrelAssetReference() = default;
    explicit NimbrelAssetReference(std::string guid) : Engine::AssetReference<T>(std::move(guid)) {}

    /// Starts the load if it has not begun; calls back once it has ended well with an asset of type T, at once when
    /// it already has. Without a callback the asset is still loaded.
    void GetAsset(std::function<void(Engine::Ref<T>)> onLoad = {}) {
        const Engine::AsyncOperation load = this->LoadAsync();
        if (!onLoad) {
            return;
        }
        // The callback holds the load itself, not this reference, which may be gone before the load ends.
        load.OnCompleted(Engine::Callback<>([load, onLoad = std::move(onLoad)] {
            const Engine::Ref<T> asset = load.asset().template As<T>();
            if (!load.hasFailed() && asset) {
                onLoad(asset);
            }
        }));
    }
};

/// A sound clip, loaded on first use.
class AudioClipAssetReference final : public NimbrelAssetReference<Engine::AudioClip> {
public:
    using NimbrelAssetReference::NimbrelAssetReference;
};

/// A scene-object template, loaded on first use.
class GameObjectAssetReference final : public NimbrelAssetReference<Engine::GameObject> {
public:
    using NimbrelAssetReference::NimbrelAssetReference;
};

/// An asset together with the reference it is loaded from.
template <class T>
struct AssetWrapper {
    NimbrelAssetReference<T> assetReference;
    Engine::Ref<T> loadedObject;

    /// Left without effect: nothing in the game loads through a wrapper.
    void Load(const std::function<void(Engine::Ref<T>)>& /*onObjectLoaded*/) {}
};

} // namespace Kelmaro
