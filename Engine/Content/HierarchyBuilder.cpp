/*
 * Builds object hierarchies in two phases, so that a reference can point to an object that comes
 * later in the content. AddRoot unfolds a node into an ObjectPlan, makes its objects and
 * components, and queues the components in _pending. ReadFields, called once all roots are added,
 * fills the queued components, checks their rules, validates them and settles the transforms. Copy
 * follows the same idea: it first makes the whole structure, then copies the fields with
 * references redirected into the new tree.
 */
#include "Engine/Content/HierarchyBuilder.h"

#include "Engine/Content/FieldReader.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

const ObjectType& ComponentTypeOf(const ObjectPlan::ComponentPlan& plan) {
    // The suffix only tells apart several components of one class: "Light#2" looks up "Light".
    // Without a '#', the whole key is the class name.
    const ObjectType* type = Application::current().types().Find(plan.key.substr(0, plan.key.find('#')));
    if (!type || !type->isComponent) {
        plan.sources.front().Fail("unknown type; expected the name of a component class");
    }
    return *type;
}

void CollectNamed(GameObject& object, std::string_view name, std::vector<GameObject*>& found) {
    if (object.name() == name) {
        found.push_back(&object);
    }
    for (const auto& child : object.children()) {
        CollectNamed(*child, name, found);
    }
}

} // namespace

std::vector<std::unique_ptr<GameObject>>
HierarchyBuilder::BuildScene(const ContentNode& scene, std::vector<std::unique_ptr<Object>>& inlineAssets) {
    scene.AllowOnly({"objects"});
    HierarchyBuilder builder;
    builder._inlineAssets = &inlineAssets;
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const ContentNode& node : scene.Require("objects").Elements()) {
        roots.push_back(builder.AddRoot(node));
    }
    // This waits for the last root, since a field of the first may refer to an object in any
    // other.
    builder.ReadFields();
    return roots;
}

std::unique_ptr<GameObject> HierarchyBuilder::AddRoot(const ContentNode& node) {
    std::unique_ptr<GameObject> root = Build(ObjectPlan::From(node));
    // The builder keeps a bare pointer while the caller owns the root, so the caller must keep the
    // root alive until ReadFields is done.
    _roots.push_back(root.get());
    return root;
}

std::unique_ptr<GameObject> HierarchyBuilder::Build(const ObjectPlan& plan) {
    // An object gets its transform on construction, so the transform's type must be known before
    // the object is made. If the plan names several transform types, the last one counts; if it
    // names none, null is passed.
    const ObjectType* transformType = nullptr;
    for (const ObjectPlan::ComponentPlan& component : plan.components) {
        if (const ObjectType& type = ComponentTypeOf(component); type.isTransform) {
            transformType = &type;
        }
    }
    std::unique_ptr<GameObject> object(new GameObject(plan.name, transformType));
    // Sources run from the innermost template outward, so a later node overwrites what an earlier
    // one placed.
    for (const ContentNode& source : plan.sources) {
        ReadPlacement(*object, source);
    }
    for (const ObjectPlan::ComponentPlan& component : plan.components) {
        const ObjectType& type = ComponentTypeOf(component);
        // The transform already exists and is only queued for its fields; any other component is
        // attached here.
        _pending.push_back({type.isTransform ? object->transform().get() : &object->Attach(type), component.sources});
    }
    object->StoreActivity();
    for (const ObjectPlan& child : plan.children) {
        World::Insert(Build(child), object.get(), nullptr);
    }
    return object;
}

void HierarchyBuilder::ReadPlacement(GameObject& object, const ContentNode& node) {
    Transform& transform = *object.transform();
    // Other keys are passed over without an error: the plan has already refused unknown ones, and
    // it handles the name, components and children itself.
    for (const ContentNode& member : node.Members()) {
        if (member.key() == "active") {
            object._activeSelf = member.AsBool();
        } else if (member.key() == "tag") {
            object.tag(member.AsString());
        } else if (member.key() == "layer") {
            Layer layer;
            layer.Read(member);
            object.layer(layer);
        } else if (member.key() == "position") {
            transform.localPosition(member.AsVector3());
        } else if (member.key() == "rotation") {
            // A single number is a turn about z. It has to be caught here, because AsVector3 would
            // spread it over all three axes.
            transform.localRotation(member.IsNumber() ? RotationZ(member.AsFloat()) : FromEuler(member.AsVector3()));
        } else if (member.key() == "scale") {
            // A missing z becomes 1, so [2, 3] scales by (2, 3, 1) and leaves depth as it is. For
            // a position the missing z is 0, even if a template had set another.
            transform.localScale(member.AsVector3(1));
        }
    }
}

void HierarchyBuilder::ReadFields() {
    for (const auto& [component, sources] : _pending) {
        GameObject& owner = *component->gameObject();
        // Left empty when there is no list for inline assets; the reader then hands such assets to
        // Resources::Adopt.
        FieldReader::AssetKeeper keep;
        if (_inlineAssets) {
            keep = [this](std::unique_ptr<Object> asset) { _inlineAssets->push_back(std::move(asset)); };
        }
        const FieldReader reader(
            [&](const ContentNode& node, std::string_view path) -> Object& { return FindObject(owner, node, path); },
            std::move(keep));
        Fields fields = Fields::Of(*component);
        if (Behaviour* behaviour = component->asBehaviour()) {
            // The enabled flag is not among the described fields, so it is added here to let
            // content set it like one.
            fields.Add("enabled", behaviour->_enabled);
        }
        for (const ContentNode& source : sources) {
            reader.Read(fields, source);
        }
    }
    // Rules wait until every component has all its sources, because a template may leave a
    // required field for the scene to fill.
    for (const auto& [component, sources] : _pending) {
        Fields fields = Fields::Of(*component);
        FieldReader::CheckRules(fields, sources);
    }
    // Validation comes after all rules are checked, so a Validate function that looks at other
    // components finds them read and checked too.
    for (const PendingComponent& pending : _pending) {
        FieldReader::Validate(pending.sources.back(), [&] { pending.component->Validate(); });
    }
    for (GameObject* root : _roots) {
        SettleTransforms(*root);
    }
}

GameObject& HierarchyBuilder::FindObject(GameObject& from, const ContentNode& node, std::string_view path) const {
    // An empty optional means that a step failed, while a null pointer inside it means the scene
    // above the roots. The scene may be passed through but is no valid end. For "./Label" the
    // steps are "." at 0 and "Label" at 2; start then becomes 8, past the length of 7, and the
    // loop ends.
    std::optional<GameObject*> place = &from;
    for (size_t start = 0; place && start <= path.size();) {
        const std::string_view step = path.substr(start, path.find('/', start) - start);
        if (start == 0 && step.starts_with('#')) {
            GameObject* named = FindNearest(from, node, step.substr(1));
            place = named ? std::optional(named) : std::nullopt;
        } else {
            place = Step(*place, step);
        }
        start += step.size() + 1;
    }
    if (!place || !*place) {
        node.Expected(fmt::format("a path that leads from \"{}\" to an object", from.name()));
    }
    return **place;
}

GameObject* HierarchyBuilder::FindNearest(GameObject& from, const ContentNode& node, std::string_view name) const {
    std::vector<GameObject*> found;
    // The search widens one parent at a time and stops at the first subtree with a match. From a
    // handle inside a door, "#Lamp" finds that door's lamp before a lamp elsewhere in the scene.
    for (GameObject* scope = &from; scope && found.empty(); scope = scope->_parent) {
        CollectNamed(*scope, name, found);
    }
    if (found.empty()) {
        for (GameObject* root : _roots) {
            CollectNamed(*root, name, found);
        }
    }
    // Several matches in the same scope are equally near, so the path fails instead of depending
    // on the order of the children.
    if (found.size() > 1) {
        node.Expected(fmt::format("a name that one object near \"{}\" has, not {}", from.name(), found.size()));
    }
    return found.empty() ? nullptr : found.front();
}

std::optional<GameObject*> HierarchyBuilder::Step(GameObject* from, std::string_view step) const {
    if (step == ".") {
        return from;
    }
    // Above the roots, a step can only be the name of a root. So "../Lamp" from one root leads to
    // the root named Lamp.
    if (!from) {
        const auto root = std::ranges::find(_roots, step, &GameObject::_name);
        return root == _roots.end() ? std::nullopt : std::optional(*root);
    }
    if (step == "..") {
        return from->_parent;
    }
    const Ref<Transform> child = from->transform()->Find(step);
    return child ? std::optional(child->gameObject().get()) : std::nullopt;
}

void HierarchyBuilder::SettleTransforms(GameObject& root) {
    root.transform()->OnParentChanged();
    for (const auto& child : root.children()) {
        SettleTransforms(*child);
    }
}

std::unique_ptr<GameObject> HierarchyBuilder::Copy(GameObject& original) {
    Pairs pairs;
    std::unique_ptr<GameObject> copy = CopyStructure(original, pairs);
    const std::unordered_map<Object*, Object*> copies(pairs.begin(), pairs.end());
    // A reference to something inside the original becomes one to its copy; a reference to
    // anything outside, such as a shared asset, stays as it is.
    const ReferenceMapping intoCopy = [&copies](Object* target) {
        const auto found = copies.find(target);
        return found == copies.end() ? target : found->second;
    };
    // Fields are copied only when all pairs are known, since a component may refer to an object
    // that is copied after it.
    for (const auto& [from, to] : pairs) {
        CopyFields(*from, *to, intoCopy);
    }
    return copy;
}

std::unique_ptr<GameObject> HierarchyBuilder::CopyStructure(GameObject& original, Pairs& pairs) {
    const Transform& placement = *original.transform();
    std::unique_ptr<GameObject> copy(new GameObject(original._name, placement._type));
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->StoreActivity();
    copy->transform()->_localPosition = placement._localPosition;
    copy->transform()->_localRotation = placement._localRotation;
    copy->transform()->_localScale = placement._localScale;
    pairs.emplace_back(&original, copy.get());

    for (const auto& component : original.components()) {
        // The constructor has already made the copy's transform, so the original's transform is
        // paired with that one; attaching would add a second.
        Component& twin = component.get() == &placement ? *copy->transform() : copy->Attach(*component->_type);
        if (Behaviour* behaviour = twin.asBehaviour()) {
            behaviour->_enabled = component->asBehaviour()->_enabled;
        }
        pairs.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children()) {
        World::Insert(CopyStructure(*child, pairs), copy.get(), nullptr);
    }
    return copy;
}

} // namespace Engine
