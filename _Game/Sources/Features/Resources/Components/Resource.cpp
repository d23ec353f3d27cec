/*
 * Lists the currency and the amount of a resource for the engine's reflection.
 */
#include "_Game/Sources/Features/Resources/Components/Resource.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void Resource::Describe(Engine::Fields& fields) {
    fields.Add("resourceType", resourceType);
    fields.Add("amount", amount);
}

} // namespace Kelmaro
