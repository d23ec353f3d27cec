/*
 * Flattens a content node and the templates it builds on into one ObjectPlan. Apply lays a node
 * over a plan: first its template, then its own name and components, then its overrides, and last
 * its own children. Because the template goes first and sources are appended, the outer node comes
 * later and wins. Template files, the stack of open templates and the node count are shared by the
 * whole unfolding of one root, and each call of From starts afresh.
 */
#include "Engine/Content/ObjectPlan.h"

#include "Engine/Content/Resources.h"

#include <map>

namespace Engine {
namespace {

/// Unfolds one object, reading each template file that it nests once.
class Planner {
public:
    ObjectPlan Plan(const ContentNode& node) {
        ObjectPlan plan;
        Apply(plan, node);
        // Tested only after everything is applied, since the name may come from a template.
        if (plan.name.empty()) {
            node.Fail("expected a \"name\"");
        }
        return plan;
    }

private:
    void Apply(ObjectPlan& plan, const ContentNode& node) {
        node.AllowOnly({"name", "template", "active", "layer", "tag", "position", "rotation", "scale", "components",
                        "children", "overrides"});
        // Templates that nest one another several times over could otherwise unfold without bound.
        constexpr int MostNodes = 100'000;
        // Each node laid over a plan counts, including template roots and overrides, so an object
        // made from one template counts twice.
        if (++_nodeCount > MostNodes) {
            node.Fail(fmt::format("expected at most {} objects", MostNodes));
        }
        if (const auto base = node.Find("template")) {
            ApplyTemplate(plan, *base);
        }
        plan.sources.push_back(node);
        if (const auto name = node.Find("name")) {
            plan.name = name->AsString();
        }
        if (const auto components = node.Find("components")) {
            for (const ContentNode& component : components->Members()) {
                ApplyComponent(plan, component);
            }
        }
        // Overrides come before this node's own children, so their paths reach only objects that
        // the template brought in. An override that renames an object changes the name by which
        // later overrides find it.
        if (const auto overrides = node.Find("overrides")) {
            for (const ContentNode& change : overrides->Members()) {
                Apply(Descendant(plan, change.key(), change), change);
            }
        }
        if (const auto children = node.Find("children")) {
            for (const ContentNode& child : children->Elements()) {
                plan.children.push_back(Plan(child));
            }
        }
    }

    void ApplyTemplate(ObjectPlan& plan, const ContentNode& reference) {
        const std::string& path = reference.AsString();
        if (!Resources::Exists(path)) {
            reference.Expected("the path of a template in the content folder");
        }
        // Only templates still being unfolded count. Using one template twice side by side is
        // fine, but if A nests B and B nests A, the second A fails here.
        if (std::ranges::find(_openTemplates, path) != _openTemplates.end()) {
            reference.Expected("a template that does not contain itself");
        }
        if (!_files.contains(path)) {
            _files.emplace(path, ContentNode::Parse(path, Resources::ReadFile(path)));
        }
        _openTemplates.push_back(path);
        // Nested templates add to _files while this node is in use. That works because a std::map
        // does not move its elements when others are inserted.
        Apply(plan, _files.at(path));
        _openTemplates.pop_back();
    }

    static void ApplyComponent(ObjectPlan& plan, const ContentNode& node) {
        // Components are matched by their full key, so "Light" and "Light#2" stay separate. A
        // known key gains a source, and null removes the component with everything gathered for
        // it.
        const auto existing = std::ranges::find(plan.components, node.key(), &ObjectPlan::ComponentPlan::key);
        if (existing == plan.components.end()) {
            plan.components.push_back({node.key(), {node}});
        } else if (node.IsNull()) {
            plan.components.erase(existing);
        } else {
            existing->sources.push_back(node);
        }
    }

    static ObjectPlan& Descendant(ObjectPlan& plan, std::string_view path, const ContentNode& blamed) {
        const size_t slash = path.find('/');
        const auto child = std::ranges::find(plan.children, path.substr(0, slash), &ObjectPlan::name);
        if (child == plan.children.end()) {
            blamed.Fail(fmt::format("expected the path of an object below \"{}\"", plan.name));
        }
        // The reference points into the vector of the parent's children. It stays valid while the
        // override is applied, since that can add children below the found object but not beside
        // it.
        return slash == path.npos ? *child : Descendant(*child, path.substr(slash + 1), blamed);
    }

    std::map<std::string, ContentNode> _files;
    std::vector<std::string> _openTemplates;
    int _nodeCount = 0;
};

} // namespace

ObjectPlan ObjectPlan::From(const ContentNode& node) {
    return Planner().Plan(node);
}

} // namespace Engine
