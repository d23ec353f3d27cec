/*
 * Generates the code that tells listeners when a component is set, changed or removed. For each
 * event of a context it writes a component that stores listeners, an interface for them to
 * implement, and a system that collects changed entities, filters them and calls the interface.
 * These three agree on names and on the order of the field parameters, so they have to change
 * together. EmitSharedInterfaces is separate: it runs over the whole model and wraps a component's
 * accessors so that code can use them on entities of different contexts.
 */
#include "Tools/EntityGenerator/Emit.h"

#include <fmt/format.h>

#include <set>

namespace EntityGenerator {
namespace {

// The path holds no context name, so all contexts write into one folder. Listener interface names
// therefore have to differ between contexts, or two events would claim the same file.
std::string InterfaceFile(const Event& event) {
    return generatedRoot + "Events/Interfaces/" + ListenerInterfaceName(event) + ".h";
}

std::string SystemName(const Event& event) {
    return event.name + "EventSystem";
}

// Returns the end of a sentence, which the callers place after "Told" or "Calls the listeners of
// ...". A removal of Position watched on the listener's own entity reads "when Position is removed
// on the entity that holds the listener".
std::string Describe(const Context& context, const Event& event) {
    const Component& watched = context.watched(event);
    const std::string what =
        watched.kind == Kind::Flag
            ? (event.removed ? watched.name + " is cleared" : watched.name + " is set")
            : (event.removed ? watched.name + " is removed" : watched.name + " is added or replaced");
    return event.any ? fmt::format("when {} on any entity of the {} context", what, context.name)
                     : fmt::format("when {} on the entity that holds the listener", what);
}

// Builds the condition that an entity must still meet when its event is delivered, since its state
// may have moved on after the change. For a removal of Position heard on the entity itself, it is
// the negated hasPosition() joined by && with the has test of the listener component. Events for
// any entity leave out the second part, because the listeners may stand on other entities.
std::string FilterOf(const Context& context, const Event& event) {
    const Component& watched = context.watched(event);
    std::string test = watched.kind == Kind::Flag ? "entity." + watched.flagPrefix + watched.name + "()"
                                                  : "entity.has" + watched.name + "()";
    if (event.removed) {
        test = "!" + test;
    }
    if (!event.any) {
        test += " && entity.has" + context.components[event.listener].name + "()";
    }
    return test;
}

void EmitListenerComponents(const Context& context, Output& output) {
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header(Include("Engine/Core/Ref.h"))(Include("Engine/Entities/IComponent.h")).Line()("#include <vector>").Line();
    for (const Event& event : context.events) {
        header("class {};", ListenerInterfaceName(event));
    }
    for (const Event& event : context.events) {
        header.Line()("/// The listeners of {} registered on one entity, in the order of registration.", event.name);
        header("struct {} final : Engine::Entities::IComponent {{", context.components[event.listener].className);
        header("    std::vector<Engine::Ref<{}>> value;", ListenerInterfaceName(event))("}};");
    }
    output.Write(EventsFile(context, "ListenerComponents.h"), header);
}

void EmitInterface(const Context& context, const Event& event, Output& output) {
    const Component& watched = context.watched(event);
    Code header;
    header.Raw(banner)("#pragma once").Line();
    // The parameter types of the fields may need the component's header. Without fields, the
    // interface gets by with a forward declaration of the entity class, which may be incomplete in
    // a function declaration.
    if (event.passesFields) {
        header(Include(watched.header)).Line();
    }
    header("class {};", context.entityClass()).Line();
    header("/// Told {}.", Describe(context, event));
    header("class {} {{", ListenerInterfaceName(event))("public:");
    header("    virtual ~{}() = default;", ListenerInterfaceName(event));
    std::string parameters = context.entityClass() + " entity";
    if (event.passesFields) {
        // The parameters follow the order of watched.fields, and EmitSystems builds its argument
        // list from the same order. For two fields x and y the method takes the entity, then x,
        // then y.
        for (const FieldEntry& field : watched.fields) {
            parameters += fmt::format(", {} {}", ListenerParameterType(field.type), LowerFirst(field.name));
        }
    }
    header("    virtual void On{}({}) = 0;", event.name, parameters)("}};");
    output.Write(InterfaceFile(event), header);
}

// The header declares all systems of the context, and their definitions are split over
// EventSystems0.cpp and onwards. The order of context.events sets the order of systemNames and of
// the Add calls, and so the order of delivery.
void EmitSystems(const Context& context, int chunks, Output& output) {
    const std::string entity = context.entityClass();
    const std::string feature = context.name + "EventSystems";
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header(Include(generatedRoot + "EventSystems.h"))(Include(generatedRoot + "Feature.h"));
    header(Include(ContextFile(context, "Entity.h")))(Include(EventsFile(context, "ListenerComponents.h"))).Line();
    header("#include <array>")("#include <string_view>").Line();
    header("class Contexts;").Line();
    for (const Event& event : context.events) {
        // The bases differ in where they look for listeners. An "Any" system takes the group of
        // all entities that hold the listener component, while a "Self" system looks only at the
        // entity that changed.
        const std::string base =
            fmt::format("{}EventSystem<{}, {}, {}>", event.any ? "Any" : "Self", entity,
                        context.components[event.listener].className, ListenerInterfaceName(event));
        header("/// Calls the listeners of {} {}.", event.name, Describe(context, event));
        header("class {} final : public {} {{", SystemName(event), base);
        header("public:")("    explicit {}(Contexts& contexts);", SystemName(event)).Line()("private:");
        header("    bool Filter({} entity) const override;", entity);
        header("    void Execute(std::span<const {}> entities) override;", entity)("}};").Line();
    }
    header("/// The {} context's event systems, in the order in which they deliver.", context.name);
    header("class {} final : public Feature {{", feature);
    header("public:");
    header("    /// The members' class names, in the order in which they run.");
    header("    static constexpr std::array<std::string_view, {}> systemNames{{", context.events.size());
    for (const Event& event : context.events) {
        header("        \"{}\",", SystemName(event));
    }
    header("    }};").Line();
    header("    explicit {}(Contexts& contexts);", feature)("}};");
    output.Write(EventsFile(context, "EventSystems.h"), header);

    const std::string contextAccess = "contexts." + LowerFirst(context.name) + "()";
    const auto parts = Chunks(context.events, chunks);
    for (size_t part = 0; part < parts.size(); ++part) {
        Code source;
        source.Raw(banner)(Include(EventsFile(context, "EventSystems.h"))).Line();
        source(Include(generatedRoot + "Contexts.h"))(Include(ContextFile(context, "ComponentsLookup.h")));
        source(Include(ContextFile(context, "Context.h")))(Include(ContextFile(context, "Matcher.h")));
        // Two events in a chunk can watch the same component, for example its addition and its
        // removal. The set keeps the shared header from being included twice.
        std::set<std::string> includes;
        for (const Event* event : parts[part]) {
            includes.insert(InterfaceFile(*event));
            includes.insert(context.watched(*event).header);
        }
        for (const std::string& path : includes) {
            source(Include(path));
        }
        source.Line();
        for (const Event* event : parts[part]) {
            const Component& watched = context.watched(*event);
            const Component& listener = context.components[event->listener];
            const std::string name = SystemName(*event);
            source("{}::{}(Contexts& contexts)", name, name);
            // Both constructors get a collector on the watched component, triggered by removal or
            // addition as the event says, and the index of the listener component. Only the "Any"
            // form also needs the group of listener holders.
            if (event->any) {
                source("    : AnyEventSystem({}.CreateCollector({}Matcher::{}().{}()),", contextAccess, context.name,
                       watched.name, event->removed ? "Removed" : "Added");
                source("                     {}.GetGroup({}Matcher::{}()), {}ComponentsLookup::{}) {{}}", contextAccess,
                       context.name, listener.name, context.name, listener.name)
                    .Line();
            } else {
                source("    : SelfEventSystem({}.CreateCollector({}Matcher::{}().{}()), {}ComponentsLookup::{}) {{}}",
                       contextAccess, context.name, watched.name, event->removed ? "Removed" : "Added", context.name,
                       listener.name)
                    .Line();
            }
            source("bool {}::Filter({} entity) const {{ return {}; }}", name, entity, FilterOf(context, *event)).Line();
            source("void {}::Execute(std::span<const {}> entities) {{", name, entity);
            source("    for (const {}& entity : entities) {{", entity);
            std::string arguments = "entity";
            // The generated loop asks again for the component on each entity, because a listener
            // called for an earlier entity may have removed it from a later one. Passing fields
            // suits only additions of components that are not flags: a flag has no has accessor,
            // and after a removal there is nothing left to read.
            if (event->passesFields) {
                // A listener may change the component; every listener of this entity still gets these values.
                source("        if (!entity.has{}()) {{", watched.name)("            continue;")("        }}");
                source("        const {}& component = entity.{}();", watched.qualifiedClass(),
                       LowerFirst(watched.name));
                for (const FieldEntry& field : watched.fields) {
                    source("        const {} {} = component.{};", field.type, LowerFirst(field.name), field.name);
                    arguments += ", " + LowerFirst(field.name);
                }
            }
            // The lambda captures the entity and the field copies by reference, so Deliver has to
            // call it before the loop moves on to the next entity and these locals end.
            if (event->any) {
                source("        Deliver([&]({}& listener) {{ listener.On{}({}); }});", ListenerInterfaceName(*event),
                       event->name, arguments);
            } else {
                source("        Deliver(entity, [&]({}& listener) {{ listener.On{}({}); }});",
                       ListenerInterfaceName(*event), event->name, arguments);
            }
            source("    }}")("}}").Line();
        }
        // The feature's constructor may be defined only once, so it goes into the first source,
        // which exists even when there are no events. It adds the systems of every chunk, for
        // which the class definitions in the common header are enough.
        if (part == 0) {
            source("{}::{}(Contexts& contexts) {{", feature, feature);
            for (const Event& event : context.events) {
                source("    Add(std::make_unique<{}>(contexts));", SystemName(event));
            }
            source("}}");
        }
        output.Write(EventsFile(context, fmt::format("EventSystems{}.cpp", part)), source);
    }
}

} // namespace

void EmitEvents(const Context& context, int chunks, Output& output) {
    EmitListenerComponents(context, output);
    for (const Event& event : context.events) {
        EmitInterface(context, event, output);
    }
    EmitSystems(context, chunks, output);
}

// A shared component can have index 3 in one context and 7 in another, so the generated class
// stores the index next to the entity instead of using a lookup constant. The conversion operators
// from EmitContext.cpp supply both. The accessors are those of a component with fields, with no
// property form for flags.
void EmitSharedInterfaces(const Model& model, Output& output) {
    Code source;
    source.Raw(banner);
    for (const Component& component : model.sharedComponents) {
        const std::string name = SharedInterfaceName(component);
        const std::string type = component.qualifiedClass();
        const std::string stem = LowerFirst(component.name);
        Code header;
        header.Raw(banner)("#pragma once").Line();
        header(Include("Engine/Entities/Entity.h"))(Include(component.header)).Line();
        header("/// The {} accessors of an entity of any context that holds {}, at that context's index.",
               component.name, component.className);
        header("class {} {{", name)("public:");
        // The entity is taken by value as the base handle, so the derived context entity is
        // reduced to that part. Its context type is lost, and the stored index is what still leads
        // to the right component.
        header("    {}(Engine::Entities::Entity entity, int index) : _entity(entity), _index(index) {{}}", name).Line();
        header("    {}& {}() const;", type, stem);
        header("    bool has{}() const;", component.name);
        header("    void Add{}({}) const;", component.name, NewParameters(component.fields));
        header("    void Replace{}({}) const;", component.name, NewParameters(component.fields));
        header("    void Remove{}() const;", component.name);
        header("    Engine::Entities::Entity entity() const {{ return _entity; }}").Line();
        header("private:")("    Engine::Entities::Entity _entity;")("    int _index;")("}};");
        output.Write(SharedInterfaceFile(component), header);

        // All implementations go into one source, so each interface's include follows the
        // definitions of the one before it. That works because both stand at global scope and each
        // include comes ahead of the code that needs it.
        source(Include(SharedInterfaceFile(component))).Line();
        source("{}& {}::{}() const {{ return _entity.GetComponent<{}>(_index); }}", type, name, stem, type).Line();
        source("bool {}::has{}() const {{ return _entity.HasComponent(_index); }}", name, component.name).Line();
        for (const char* verb : {"Add", "Replace"}) {
            source("void {}::{}{}({}) const {{", name, verb, component.name, NewParameters(component.fields));
            source("    auto& component = _entity.CreateComponent<{}>(_index);", type);
            for (const FieldEntry& field : component.fields) {
                source("    component.{} = std::move(new{});", field.name, UpperFirst(field.name));
            }
            source("    _entity.{}Component(_index, component);", verb)("}}").Line();
        }
        source("void {}::Remove{}() const {{ _entity.RemoveComponent(_index); }}", name, component.name).Line();
    }
    // Written after the loop because the source collects the text of every shared component. With
    // none, it still comes out, holding just the banner.
    output.Write(generatedRoot + "Components/Interfaces/SharedEntityInterfaces.cpp", source);
}

} // namespace EntityGenerator
