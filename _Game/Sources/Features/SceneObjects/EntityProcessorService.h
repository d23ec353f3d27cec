#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Injection/Injected.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Kelmaro {

class IGameObjectEntity;

/// Finds the one shared processor of each processor type by the type's name, as scene objects name them.
class EntityProcessorService final : public Engine::Injectable {
public:
    /// A later processor with the same type name replaces an earlier one.
    explicit EntityProcessorService(std::span<IGameObjectEntity* const> processors);

    /// Throws an Error when no processor has that name.
    Engine::Ref<IGameObjectEntity> GetProcessorByName(const std::string& name) const;

    /// The names of every processor type, in the order in which they are bound.
    static std::vector<std::string> AutoProcessorTypes();

private:
    std::map<std::string, Engine::Ref<IGameObjectEntity>, std::less<>> _dict;
};

} // namespace Kelmaro
