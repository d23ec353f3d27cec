/*
 * Maps type names to the shared processors; the map is filled in the constructor and only read
 * afterwards. GameObjectEntity looks up here the names that its scene object lists, while the
 * static name list comes from ForEachProcessorType and needs no instance.
 */
#include "_Game/Sources/Features/SceneObjects/EntityProcessorService.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"
#include "_Game/Sources/Features/SceneObjects/IGameObjectEntity.h"
#include "_Game/Sources/Features/SceneObjects/Processors/ComponentProcessors.h"

namespace Kelmaro {

EntityProcessorService::EntityProcessorService(std::span<IGameObjectEntity* const> processors) {
    for (IGameObjectEntity* processor : processors) {
        // The dereferenced pointer makes typeid yield the concrete class, not the interface, so
        // the key equals the name that AutoProcessorTypes gives for that class.
        _dict.insert_or_assign(Engine::TypeName(typeid(*processor)), Engine::Ref<IGameObjectEntity>(processor));
    }
}

Engine::Ref<IGameObjectEntity> EntityProcessorService::GetProcessorByName(const std::string& name) const {
    const auto found = _dict.find(name);
    if (found == _dict.end()) {
        throw Engine::Error("No entity processor is called \"{}\"; the processors are listed by the scene editor.",
                            name);
    }
    return found->second;
}

std::vector<std::string> EntityProcessorService::AutoProcessorTypes() {
    std::vector<std::string> names;
    ForEachProcessorType([&names]<class Processor>() { names.push_back(Engine::TypeName(typeid(Processor))); });
    return names;
}

} // namespace Kelmaro
