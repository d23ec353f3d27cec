/*
 * These helpers walk a transform hierarchy: downwards to find a name, sideways over siblings and
 * upwards to build a path. They keep no state, and two of them call themselves.
 */
#include "_KelmaroCommon/Scripts/Extensions/TransformExtensions.h"

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common::TransformExtensions {

Ref<Transform> FindRecursive(Ref<Transform> transform, std::string_view name) {
    Ref<Transform> found = transform->Find(name);
    // A match from Find skips the loop; otherwise the first child whose subtree has a match ends
    // it, and later children are not searched.
    for (int i = 0; !found && i < transform->childCount(); ++i) {
        found = FindRecursive(transform->GetChild(i), name);
    }
    return found;
}

void SiblingsSetAcitve(Ref<Transform> transform, bool isActive) {
    if (const Ref<Transform> parent = transform->parent()) {
        for (const Ref<Transform>& sibling : parent->children()) {
            if (sibling != transform) {
                sibling->gameObject()->SetActive(isActive);
            }
        }
    }
}

std::string GetScenePath(Ref<Transform> transform) {
    const Ref<Transform> parent = transform->parent();
    // The recursion ends at the root, so "/Root" is built first and each level below appends its
    // own name.
    return (parent ? GetScenePath(parent) : "") + "/" + transform->name();
}

} // namespace Kelmaro::Common::TransformExtensions
