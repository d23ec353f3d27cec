#pragma once

#include "Engine/Content/ContentNode.h"

namespace Engine {

/// An object as content describes it, with its templates unfolded. Where several nodes speak, the later one wins.
struct ObjectPlan {
    struct ComponentPlan {
        /// The class name, with any "#suffix".
        std::string key;
        std::vector<ContentNode> sources;
    };

    static ObjectPlan From(const ContentNode& node);

    std::string name;
    std::vector<ContentNode> sources;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
};

} // namespace Engine
