/*
 * Keeps enabled renderers registered with the application's FrameRenderer and works out their
 * sorting order from the groups above them.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/FrameRenderer.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("material", material);
}

int Renderer::effectiveSortingOrder() const {
    int order = sortingOrder;
    // Starts at the renderer's own object and climbs to the root. An order of 1 under groups of 10
    // and 100 gives 111.
    for (Ref<Transform> at = transform(); at; at = at->parent()) {
        for (const Ref<SortingGroup>& group : at->gameObject()->GetComponents<SortingGroup>()) {
            order += group->sortingOrder;
        }
    }
    return order;
}

void Renderer::OnEnable() {
    PerApplication<FrameRenderer>().Add(*this);
}

void Renderer::OnDisable() {
    PerApplication<FrameRenderer>().Remove(*this);
}

void SortingGroup::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("sortingOrder", sortingOrder);
}

} // namespace Engine
