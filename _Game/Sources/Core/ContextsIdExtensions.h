#pragma once

#include <span>
#include <typeindex>
#include <vector>

class Contexts;

namespace Engine {
class Tracked;
}

namespace Engine::Entities {
class ContextBase;
class Entity;
} // namespace Engine::Entities

namespace Kelmaro {

/// Where a component class stands in a context's list of component classes.
struct IContextExtensions {
    /// -1 when the context does not know the class.
    static int IndexOfComponentType(const Engine::Entities::ContextBase& context, std::type_index type);
    /// In the order given; -1 for each class that the context does not know.
    static std::vector<int> IndicesOfComponentTypes(const Engine::Entities::ContextBase& context,
                                                    std::span<const std::type_index> types);
};

/// Gives every new entity of the contexts that have an `Id` its creation index as that `Id`.
struct ContextsIdExtensions {
    /// The hook lasts as long as the owner and the contexts.
    static void SubscribeId(Contexts& contexts, Engine::Tracked* owner);
    static void AddId(Engine::Entities::ContextBase& context, const Engine::Entities::Entity& entity);
};

} // namespace Kelmaro
