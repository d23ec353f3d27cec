#include "Engine/Rendering/MeshRenderer.h"
#include "_KelmaroCommon/Scripts/Managers/ResourcesManager.h"

// Apart from the rest of the manager, so that only programs that look meshes up need the renderer.

namespace Kelmaro::Common {

Ref<Mesh> ResourcesManager::LoadMesh(const std::string& path) {
    return path.empty() ? nullptr : Load(path, MeshAllocator).As<Mesh>();
}

Ref<Object> ResourcesManager::MeshAllocator(const std::string& path) {
    const size_t slash = path.rfind('/');
    const Ref<GameObject> model = slash == path.npos ? nullptr : Load(path.substr(0, slash)).As<GameObject>();
    const Ref<Transform> child = model ? model->transform()->Find(path.substr(slash + 1)) : nullptr;
    if (!child) {
        return nullptr;
    }
    if (const Ref<SkinnedMeshRenderer> skinned = child->GetComponent<SkinnedMeshRenderer>()) {
        return skinned->sharedMesh;
    }
    const Ref<MeshFilter> filter = child->GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

} // namespace Kelmaro::Common
