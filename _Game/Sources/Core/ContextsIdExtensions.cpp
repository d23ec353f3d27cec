/*
 * Finds component classes by type in a context's list and uses the position to give entities their
 * Id. SubscribeId hooks entity creation in each context that has an IdComponent, while AddId does
 * the same for a single entity on request; both end in SetId.
 */
#include "_Game/Sources/Core/ContextsIdExtensions.h"

#include "Engine/Entities/Context.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Generated/Contexts.h"

#include <algorithm>

namespace Kelmaro {

using Engine::Entities::ContextBase;
using Engine::Entities::Entity;

int IContextExtensions::IndexOfComponentType(const ContextBase& context, std::type_index type) {
    const std::vector<std::type_index>& types = context.contextInfo().componentTypes;
    const auto found = std::find(types.begin(), types.end(), type);
    // The position in the list is the component index: a class listed third gives 2.
    return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

std::vector<int> IContextExtensions::IndicesOfComponentTypes(const ContextBase& context,
                                                             std::span<const std::type_index> types) {
    std::vector<int> indices;
    indices.reserve(types.size());
    for (const std::type_index& type : types) {
        // Unknown classes keep their place as -1, so result `i` always belongs to `types[i]`.
        indices.push_back(IndexOfComponentType(context, type));
    }
    return indices;
}

namespace {

void SetId(const Entity& entity, int index) {
    IdComponent& id = entity.CreateComponent<IdComponent>(index);
    id.value = entity.creationIndex();
    // The value is filled in before the component is handed to the entity, so it is put in place
    // with its Id already set.
    entity.ReplaceComponent(index, id);
}

} // namespace

void ContextsIdExtensions::SubscribeId(Contexts& contexts, Engine::Tracked* owner) {
    for (ContextBase* context : contexts.allContexts()) {
        const int index = IContextExtensions::IndexOfComponentType(*context, typeid(IdComponent));
        if (index >= 0) {
            // The index is captured by value because the local ends with this pass of the loop,
            // long before the handler runs.
            context->onEntityCreated.Add(owner, [index](ContextBase&, Entity entity) { SetId(entity, index); });
        }
    }
}

void ContextsIdExtensions::AddId(ContextBase& context, const Entity& entity) {
    // The context must list IdComponent: unlike SubscribeId, this does not test for -1.
    SetId(entity, IContextExtensions::IndexOfComponentType(context, typeid(IdComponent)));
}

} // namespace Kelmaro
