#pragma once

#include "Engine/Rendering/Camera.h"
#include "_KelmaroCommon/Scripts/Managers/Manager.h"

namespace Kelmaro::Common {

/// Renders objects once, out of sight, so that their pictures are on the graphics device before they are needed.
class AssetGPULoader final : public Manager<AssetGPULoader> {
public:
    void Validate() override { RequireComponent<Camera>(); }
    void PreLoadObject(Ref<GameObject> object) { SnapshotObject(object); }

private:
    void Initialize() override;
    void OnDestroy() override;
    void SnapshotObject(Ref<GameObject> object);

    Ref<Camera> _camera;
    Ref<RenderTexture> _rt;
    bool _initialized = false;
};

} // namespace Kelmaro::Common
