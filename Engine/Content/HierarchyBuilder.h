#pragma once

#include "Engine/Content/ObjectPlan.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

/// Makes held object hierarchies, from content or as copies.
class HierarchyBuilder {
public:
    /// The assets written in place in the scene go to `inlineAssets`, so that they last as long as the scene.
    static std::vector<std::unique_ptr<GameObject>> BuildScene(const ContentNode& scene,
                                                               std::vector<std::unique_ptr<Object>>& inlineAssets);
    static std::unique_ptr<GameObject> Copy(GameObject& original);
    /// Tells every transform of the subtree, parents first, that it has its place.
    static void SettleTransforms(GameObject& root);

    /// Makes the objects and components of one root. Their fields wait for ReadFields, so that they can refer to any.
    std::unique_ptr<GameObject> AddRoot(const ContentNode& node);
    void ReadFields();

private:
    struct PendingComponent {
        Component* component;
        std::vector<ContentNode> sources;
    };
    using Pairs = std::vector<std::pair<Object*, Object*>>;

    std::unique_ptr<GameObject> Build(const ObjectPlan& plan);
    static void ReadPlacement(GameObject& object, const ContentNode& node);
    static std::unique_ptr<GameObject> CopyStructure(GameObject& original, Pairs& pairs);

    GameObject& FindObject(GameObject& from, const ContentNode& node, std::string_view path) const;
    GameObject* FindNearest(GameObject& from, const ContentNode& node, std::string_view name) const;
    /// One step of a path. Null stands for the scene above the roots, so the result is empty when the step fails.
    std::optional<GameObject*> Step(GameObject* from, std::string_view step) const;

    std::vector<GameObject*> _roots;
    std::vector<PendingComponent> _pending;
    /// Null for templates, whose inline assets live as long as the template.
    std::vector<std::unique_ptr<Object>>* _inlineAssets = nullptr;
};

} // namespace Engine
