/*
 * Renders one object at a time into a small off-screen texture with the component's own camera,
 * setting itself up on first use.
 */
#include "_KelmaroCommon/Scripts/Extensions/AssetGPULoader.h"

#include "Engine/Content/Resources.h"

namespace Kelmaro::Common {

void AssetGPULoader::Initialize() {
    constexpr int SnapshotSize = 32;
    constexpr int DepthBits = 24;
    // The flag lets Initialize run again from SnapshotObject without creating a second texture.
    if (!std::exchange(_initialized, true)) {
        _camera = RequireComponent<Camera>();
        _rt = RenderTexture::Create(SnapshotSize, SnapshotSize, DepthBits);
    }
}

void AssetGPULoader::OnDestroy() {
    Resources::Unload(_rt);
    Manager::OnDestroy();
}

void AssetGPULoader::SnapshotObject(Ref<GameObject> object) {
    Initialize();
    const Vector3 subject = object->transform()->position();
    _camera->targetTexture = _rt;
    // The camera needs some distance from the subject, or LookAt would have no direction to turn
    // to.
    transform()->position(subject + Vector3{0, 0, 2});
    transform()->LookAt(subject);
    _camera->Render();
    _camera->targetTexture = {};
}

} // namespace Kelmaro::Common
