/*
 * Finds, makes and injects objects by type. A request passes through Match, which searches this
 * container and then its ancestors, to Provide, which reuses a stored instance or calls Make.
 * Constructors and injected fields send requests of their own, so these calls nest. Until Start,
 * objects handed over for injection wait in a queue.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

/// A pointer type's mangled name is "P" and its class's, so bindings and requests meet under the class's name.
std::string_view BindingKey(const std::type_info& type) {
    // For Engine::Container, "PN6Engine9ContainerE" and "N6Engine9ContainerE" both give the
    // latter.
    const std::string_view name = type.name();
    return name.substr(name.starts_with('P') ? 1 : 0);
}

} // namespace

Binding& Binding::AtOnce() {
    _isAtOnce = true;
    return *this;
}

Binding& Binding::PerRequest() {
    _isPerRequest = true;
    return *this;
}

Binding& Binding::WithId(std::string identifier) {
    _identifier = std::move(identifier);
    return *this;
}

Container::Container(std::shared_ptr<Container> parent) : _parent(std::move(parent)) {
    BindInstance(*this);
}

// What a constructor had made for it was listed earlier, so popping from the back destroys a
// service before those it was built with.
Container::~Container() {
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

Binding& Container::Add(const std::type_info& type) {
    // A deque leaves its elements in place as it grows, so the pointers in _byType and the
    // returned reference stay valid.
    Binding& binding = _bindings.emplace_back();
    binding._type = &type;
    _byType[std::string(BindingKey(type))].push_back(&binding);
    return binding;
}

Binding& Container::AddInstance(const std::type_info& type, Binding::Instance instance) {
    Binding& binding = Add(type);
    binding._instance = std::move(instance);
    return binding;
}

Binding& Container::BindInstanceByExactType(Object& object) {
    // The cast to void* gives the start of the whole object, which fits the exact class that
    // typeid names.
    return AddInstance(typeid(object), {dynamic_cast<void*>(&object), &object, object.objectId()});
}

// Unless all ancestors are wanted, the walk stops at the first level with a match. A level whose
// candidates all fail on consumer or identifier counts as empty, so its parent is asked.
std::vector<std::pair<Container*, Binding*>> Container::Match(const Request& request, bool fromAllAncestors) {
    std::vector<std::pair<Container*, Binding*>> matches;
    for (Container* level = this; level && (fromAllAncestors || matches.empty()); level = level->_parent.get()) {
        const auto candidates = level->_byType.find(BindingKey(request.pointerType));
        if (candidates == level->_byType.end()) {
            continue;
        }
        // A binding made for this very consumer hides the general ones of its container.
        const size_t levelStart = matches.size();
        bool isSpecific = false;
        for (Binding* binding : candidates->second) {
            const bool isForConsumer =
                !binding->_consumer || (request.consumer && *binding->_consumer == *request.consumer);
            if (!isForConsumer || binding->_identifier != request.identifier) {
                continue;
            }
            // General, specific, general, specific leaves just the two specific ones: the first
            // drops what this level had gathered, and later general ones are passed over.
            if (binding->_consumer && !isSpecific) {
                isSpecific = true;
                matches.resize(levelStart);
            }
            if (binding->_consumer || !isSpecific) {
                matches.emplace_back(level, binding);
            }
        }
    }
    return matches;
}

std::vector<BindingSummary> Container::bindings() const {
    std::vector<BindingSummary> summaries;
    for (const Binding& binding : _bindings) {
        BindingLifetime lifetime = BindingLifetime::Instance;
        if (binding._make) {
            lifetime = binding._isPerRequest ? BindingLifetime::PerRequest
                       : binding._isAtOnce   ? BindingLifetime::AtOnce
                                             : BindingLifetime::Single;
        }
        summaries.push_back({TypeName(*binding._type), binding._identifier, lifetime});
    }
    return summaries;
}

InjectionPoint::Provided Container::FindOne(const Request& request) {
    const auto matches = Match(request, false);
    if (matches.size() != 1) {
        throw Error("{} needs one {}{}, but the container has {} bindings for it.",
                    request.consumer ? TypeName(*request.consumer) : "A request", TypeName(request.pointerType),
                    request.identifier.empty() ? "" : fmt::format(" named \"{}\"", request.identifier), matches.size());
    }
    // The container that holds the binding provides it, so an inherited service is built and owned
    // by the ancestor.
    return matches.front().first->Provide(*matches.front().second);
}

std::vector<InjectionPoint::Provided> Container::FindAll(const Request& request) {
    std::vector<InjectionPoint::Provided> all;
    for (const auto& [container, binding] : Match(request, true)) {
        all.push_back(container->Provide(*binding));
    }
    return all;
}

InjectionPoint::Provided Container::Provide(Binding& binding) {
    Binding::Instance instance = binding._instance;
    if (!instance.object || (binding._isPerRequest && binding._make)) {
        instance = Make(binding);
    } else if (instance.life.IsGone()) {
        throw Error("The {} that was bound has been destroyed.", TypeName(*binding._type));
    } else if (instance.injectable && instance.injectable->_isQueued) {
        // A bound object may still be waiting for Start. It is injected now, and Start then skips
        // it because Inject clears the flag.
        Inject(*instance.injectable);
    }
    return {instance.object, instance.life.IsSet() ? instance.life : objectId()};
}

Binding::Instance Container::Make(Binding& binding) {
    // A nested request for the same binding finds the mark set and throws instead of recursing
    // without end.
    if (std::exchange(binding._isBeingMade, true)) {
        throw Error("{} needs itself in order to be built. Make one link of the circle an injected field.",
                    TypeName(*binding._type));
    }
    try {
        Binding::Instance instance = binding._make(*this);
        // Moving the storage out leaves _owned as the only owner; the binding keeps plain
        // pointers.
        _owned.push_back(std::move(instance.storage));
        // Listed before it is injected, so that two services can hold each other in injected fields.
        binding._instance = instance;
        if (instance.injectable) {
            Inject(*instance.injectable);
        }
        binding._isBeingMade = false;
        return instance;
    } catch (const std::exception&) {
        // A later request then tries again instead of receiving a half-injected object.
        binding._instance = {};
        binding._isBeingMade = false;
        throw;
    }
}

void Container::Inject(Injectable& object) {
    // Cleared first, so that a request for this object while its fields are filled does not inject
    // it twice.
    object._isQueued = false;
    for (InjectionPoint* point = object._firstPoint; point; point = point->_next) {
        point->Fill(*this, object);
    }
    // If A and B hold each other in injected fields, asking for A runs B's Init before A's.
    object.Init();
}

void Container::InjectHierarchy(GameObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        Inject(*component);
    }
}

Ref<GameObject> Container::Instantiate(Ref<GameObject> original, const Placement& placement) {
    return Engine::Instantiate(original, placement, [this](GameObject& copy) { InjectHierarchy(copy); });
}

void Container::QueueForInject(Injectable& object) {
    if (!_isInstalling) {
        Inject(object);
        return;
    }
    object._isQueued = true;
    _queue.emplace_back(object);
}

void Container::QueueHierarchyForInject(GameObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        QueueForInject(*component);
    }
}

void Container::Start() {
    // From here on, objects handed over while instances are being made are injected at once.
    _isInstalling = false;
    // An index survives bindings added by a service being made, and reaches those too.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]._isAtOnce) {
            Provide(_bindings[i]);
        }
    }
    for (const Ref<Injectable>& object : std::exchange(_queue, {})) {
        if (object && object->_isQueued) {
            Inject(*object);
        }
    }
}

} // namespace Engine
