/*
 * Translates layer names in content into indices and bit sets, where a layer's index is its name's
 * position in the project's list. LayerMask reads each element through Layer, so both accept the
 * same names.
 */
#include "Engine/Scene/Layers.h"

#include "Engine/Content/ContentNode.h"
#include "Engine/Host/Application.h"

#include <fmt/format.h>

namespace Engine {
namespace {

const std::vector<std::string>& LayerNames() {
    return Application::current().project().layers;
}

} // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    if (found == LayerNames().end()) {
        throw Error("Project.json has no layer \"{}\".", name);
    }
    return {static_cast<int>(found - LayerNames().begin())};
}

void Layer::Read(const ContentNode& node) {
    if (!node.IsString() || std::ranges::find(LayerNames(), node.AsString()) == LayerNames().end()) {
        node.Expected(fmt::format("a layer ({})", fmt::join(LayerNames(), ", ")));
    }
    *this = Named(node.AsString());
}

void LayerMask::Read(const ContentNode& node) {
    if (node.IsString() && node.AsString() == "Everything") {
        *this = Everything();
        return;
    }
    // The list replaces whatever the mask held. An empty list leaves 0, and layers at indices 0
    // and 3 give 1 | 8 = 9.
    bits = 0;
    for (const ContentNode& element : node.Elements()) {
        Layer layer;
        layer.Read(element);
        bits |= 1u << layer.index;
    }
}

} // namespace Engine
