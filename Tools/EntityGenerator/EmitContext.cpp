/*
 * Turns one context of the catalogue into the C++ text of its index table, entity class, context
 * class, matchers, cleanup systems and attribute. EmitContext hands the same const Context to one
 * writer after another, and each fills Code buffers and passes them to Output under a path from
 * ContextFile. The writers share no state; what ties their results together is naming, so a helper
 * such as FlagProperty must give the same identifier where a member is declared, defined and
 * called. The component's kind decides its accessors: flags get a boolean property, listeners get
 * registration methods on top of the plain add, replace and remove.
 */
#include "Tools/EntityGenerator/Emit.h"

#include <fmt/format.h>

#include <set>

namespace EntityGenerator {
namespace {

// Gives the expression by which generated code names a component's index, such as
// GameComponentsLookup::Position for Position in the context Game. EmitLookup declares that
// constant, so the struct name built here must stay the same as the one built there.
std::string IndexOf(const Context& context, const Component& component) {
    return context.name + "ComponentsLookup::" + component.name;
}

// The getter and the setter of a flag share this name and differ only in their parameter: prefix
// "is" and component Moving give isMoving() and isMoving(bool). FilterOf in EmitEvents.cpp joins
// the same two parts by hand, so a change here has to be made there too.
std::string FlagProperty(const Component& component) {
    return component.flagPrefix + component.name;
}

// Names the static function that returns a flag's shared object, for instance movingComponent for
// Moving. The suffix keeps it apart from the plain lower-case accessor name that components with
// fields use.
std::string SharedInstance(const Component& component) {
    return LowerFirst(component.name) + "Component";
}

/// The headers of a context's component classes that its entity header can include: every one but those whose
/// classes hold the entity class itself, since they need the complete class.
std::set<std::string> EntityHeaderIncludes(const Context& context) {
    // Two sets are needed because one header can define several components. If P and Q share a
    // header and only Q holds the entity class, erasing on sight of Q would fail when P comes
    // later and inserts the path again; taking the excluded paths out after the loop works in
    // either order.
    std::set<std::string> excluded;
    std::set<std::string> headers;
    for (const Component& component : context.components) {
        // Listener classes have no header of their own to include here: they are generated
        // together into ListenerComponents.h, and the entity header gets by with their forward
        // declarations.
        if (component.kind == Kind::Listener) {
            continue;
        }
        headers.insert(component.header);
        for (const FieldEntry& field : component.fields) {
            if (MentionsEntity(field.type, context.entityClass())) {
                excluded.insert(component.header);
            }
        }
    }
    for (const std::string& header : excluded) {
        headers.erase(header);
    }
    return headers;
}

std::set<std::string> HeadersOf(const std::vector<const Component*>& components) {
    std::set<std::string> headers;
    for (const Component* component : components) {
        if (component->kind != Kind::Listener) {
            headers.insert(component->header);
        }
    }
    return headers;
}

// The pointers refer into context.components, so they hold only while the context lives and that
// vector is not changed. Listener components are included, unlike in Uniques.
std::vector<const Component*> All(const Context& context) {
    std::vector<const Component*> all;
    for (const Component& component : context.components) {
        all.push_back(&component);
    }
    return all;
}

// The constants come from component.index, while the name and type tables are written in vector
// order. Both agree only if each component stands in context.components at the position its index
// gives: with indices 0, 1 and 2 the total is 3, and names[2] must belong to the component whose
// constant is 2.
void EmitLookup(const Context& context, Output& output) {
    const std::string lookup = context.name + "ComponentsLookup";
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header("#include <string>")("#include <typeindex>")("#include <vector>").Line();
    header("/// The index of every component kind of the {} context, fixed when the code is generated.", context.name);
    header("struct {} final {{", lookup);
    for (const Component& component : context.components) {
        header("    static constexpr int {} = {};", component.name, component.index);
    }
    header.Line()("    static constexpr int TotalComponents = {};", context.components.size()).Line();
    header("    /// The component names in index order; matchers print with it.");
    header("    static const std::vector<std::string>& componentNames();");
    header("    /// The component classes in index order.");
    header("    static const std::vector<std::type_index>& componentTypes();");
    header("}};");
    output.Write(ContextFile(context, "ComponentsLookup.h"), header);

    Code source;
    source.Raw(banner)(Include(ContextFile(context, "ComponentsLookup.h"))).Line();
    for (const std::string& path : HeadersOf(All(context))) {
        source(Include(path));
    }
    // The typeid expressions below need complete classes, and HeadersOf has skipped those of the
    // listeners, so their common header is added here. A context without events has none to name.
    if (!context.events.empty()) {
        source(Include(EventsFile(context, "ListenerComponents.h")));
    }
    source.Line();
    source("const std::vector<std::string>& {}::componentNames() {{", lookup);
    source("    static const std::vector<std::string> names{{");
    for (const Component& component : context.components) {
        source("        \"{}\",", component.name);
    }
    source("    }};")("    return names;")("}}").Line();
    // The tables are function-local statics, so they are built on the first call. That makes them
    // usable from other static initialisers, whatever the order in which the translation units
    // start up.
    source("const std::vector<std::type_index>& {}::componentTypes() {{", lookup);
    source("    static const std::vector<std::type_index> types{{");
    for (const Component& component : context.components) {
        source("        typeid({}),", component.qualifiedClass());
    }
    source("    }};")("    return types;")("}}");
    output.Write(ContextFile(context, "ComponentsLookup.cpp"), source);
}

// Writes only declarations, and DefineAccessors must write a matching definition for each; a
// signature changed in one has to change in the other. Every accessor except the flag's static one
// is const, which lets generated code change components through a const entity handle.
void DeclareAccessors(Code& code, const Component& component) {
    const std::string stem = LowerFirst(component.name);
    code("    // {}", component.name);
    // A flag has no fields to pass, so it gets no has, Add, Replace or Remove method. Other
    // writers must keep to this and clear a flag through its property, as EmitCleanup does.
    if (component.kind == Kind::Flag) {
        code("    bool {}() const;", FlagProperty(component));
        code("    void {}(bool value) const;", FlagProperty(component));
        code("    /// The one instance that every entity holding the flag shares.");
        code("    static {}& {}();", component.qualifiedClass(), SharedInstance(component));
        return;
    }
    code("    {}& {}() const;", component.qualifiedClass(), stem);
    code("    bool has{}() const;", component.name);
    code("    void Add{}({}) const;", component.name, NewParameters(component.fields));
    code("    void Replace{}({}) const;", component.name, NewParameters(component.fields));
    code("    void Remove{}() const;", component.name);
    // These overloads stand beside the ones above that take the whole list, and share their names.
    // The parameter type tells them apart: one Ref registers a single listener, a vector sets the
    // complete list.
    if (component.kind == Kind::Listener) {
        const std::string listener = ListenerInterfaceName(*component.listenerOf);
        code("    /// Registers one listener; it is called once for each time it stands in the list.");
        code("    void Add{}(Engine::Ref<{}> value) const;", component.name, listener);
        code("    /// Unregisters the first entry of the listener; the component goes with the last one unless asked "
             "not to.");
        // The default argument appears here and not in the definition that DefineAccessors writes,
        // because C++ does not allow a default to be given again for the same parameter.
        code("    void Remove{}(Engine::Ref<{}> value, bool removeComponentWhenEmpty = true) const;", component.name,
             listener);
    }
}

// Writes the bodies for what DeclareAccessors declared. They are thin wrappers that put the
// component's class and index into the calls of the entity base class, so callers of the generated
// class never handle an index themselves.
void DefineAccessors(Code& code, const Context& context, const Component& component) {
    const std::string entity = context.entityClass();
    const std::string index = IndexOf(context, component);
    const std::string type = component.qualifiedClass();
    if (component.kind == Kind::Flag) {
        const std::string property = FlagProperty(component);
        code("bool {}::{}() const {{ return HasComponent({}); }}", entity, property, index).Line();
        code("void {}::{}(bool value) const {{", entity, property);
        // The generated setter returns early when the flag already has the wanted state.
        // AddComponent is therefore reached only while the flag is absent and RemoveComponent only
        // while it is present, and setting true twice has no second effect.
        code("    if (value == {}()) {{", property)("        return;")("    }}");
        code("    if (value) {{")("        AddComponent({}, {}());", index, SharedInstance(component));
        code("    }} else {{")("        RemoveComponent({});", index)("    }}")("}}").Line();
        code("{}& {}::{}() {{", type, entity, SharedInstance(component));
        code("    static {} instance;", type)("    return instance;")("}}").Line();
        return;
    }
    code("{}& {}::{}() const {{ return GetComponent<{}>({}); }}", type, entity, LowerFirst(component.name), type, index)
        .Line();
    code("bool {}::has{}() const {{ return HasComponent({}); }}", entity, component.name, index).Line();
    // The verb serves twice: as the prefix of the generated method and, further down, as the
    // prefix of the base class call. "Add" gives AddPosition ending in AddComponent, "Replace"
    // gives ReplacePosition ending in ReplaceComponent; the bodies are otherwise the same.
    for (const char* verb : {"Add", "Replace"}) {
        code("void {}::{}{}({}) const {{", entity, verb, component.name, NewParameters(component.fields));
        code("    auto& component = CreateComponent<{}>({});", type, index);
        for (const FieldEntry& field : component.fields) {
            // The name after "new" must match what NewParameters wrote into the signature: a field
            // value is read from newValue. Each listed field is assigned before the component is
            // handed to the entity, so no field keeps an earlier or default value.
            code("    component.{} = std::move(new{});", field.name, UpperFirst(field.name));
        }
        code("    {}Component({}, component);", verb, index)("}}").Line();
    }
    code("void {}::Remove{}() const {{ RemoveComponent({}); }}", entity, component.name, index).Line();
    if (component.kind == Kind::Listener) {
        const std::string listener = ListenerInterfaceName(*component.listenerOf);
        const std::string list = "std::vector<Engine::Ref<" + listener + ">>";
        // The list moves from the current component into the new one, so registering never copies it.
        code("void {}::Add{}(Engine::Ref<{}> value) const {{", entity, component.name, listener);
        // The generated method takes the list out, appends and stores it through Replace, so
        // registering counts as a replacement of the listener component. With no list yet it
        // starts from an empty one and still calls Replace, which means ReplaceComponent has to
        // accept an entity that lacks the component.
        code("    {} listeners;", list);
        code("    if (has{}()) {{", component.name)("        listeners = std::move({}().value);",
                                                    LowerFirst(component.name))("    }}");
        code("    listeners.push_back(std::move(value));");
        code("    Replace{}(std::move(listeners));", component.name)("}}").Line();
        code("void {}::Remove{}(Engine::Ref<{}> value, bool removeComponentWhenEmpty) const {{", entity, component.name,
             listener);
        // After this move the component's own list can no longer be relied on, so each path that
        // follows must either store the list again or remove the component. That is why Replace
        // runs even when the listener was not found.
        code("    {} listeners = std::move({}().value);", list, LowerFirst(component.name));
        // Only the first match goes: removing A from {A, B, A} leaves {B, A}. Removing A from {A}
        // leaves an empty list, which removes the component, or stores the empty list when
        // removeComponentWhenEmpty is false. The call to std::find is the reason EmitEntity
        // includes <algorithm> in these sources.
        code("    if (auto found = std::find(listeners.begin(), listeners.end(), value); found != listeners.end()) {{");
        code("        listeners.erase(found);")("    }}");
        code("    if (removeComponentWhenEmpty && listeners.empty()) {{");
        code("        Remove{}();", component.name)("    }} else {{");
        code("        Replace{}(std::move(listeners));", component.name)("    }}")("}}").Line();
    }
    // The conversion pairs the entity with this context's index for the component. The shared
    // interface needs that number, since the same component can have another index in another
    // context.
    if (component.isShared()) {
        code("{}::operator {}() const {{ return {}(*this, {}); }}", entity, SharedInterfaceName(component),
             SharedInterfaceName(component), index)
            .Line();
    }
}

// The class is declared in one header, but its member definitions are spread over several sources,
// so that they can be compiled separately. A component's accessors stay together in one source,
// because the chunks are made of whole components.
void EmitEntity(const Context& context, int chunks, Output& output) {
    const std::string entity = context.entityClass();
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header(Include("Engine/Core/Ref.h"))(Include("Engine/Entities/Entity.h"));
    for (const std::string& path : EntityHeaderIncludes(context)) {
        header(Include(path));
    }
    header.Line()("#include <vector>").Line();
    // The accessors return references and the conversions are only declared, so incomplete classes
    // are enough here. This covers the listener components and the classes whose headers
    // EntityHeaderIncludes had to leave out to avoid a circle of includes.
    ForwardDeclare(header, All(context));
    std::vector<const Component*> shared;
    for (const Component& component : context.components) {
        if (component.isShared()) {
            header("class {};", SharedInterfaceName(component));
        }
    }
    for (const Event& event : context.events) {
        header("class {};", ListenerInterfaceName(event));
    }
    header.Line();
    header("/// A handle to an entity of the {} context, with the accessors of every component kind.", context.name);
    header("class {} : public Engine::Entities::Entity {{", entity);
    header("public:");
    bool first = true;
    for (const Component& component : context.components) {
        if (!first) {
            header.Line();
        }
        first = false;
        DeclareAccessors(header, component);
    }
    std::string conversions;
    for (const Component& component : context.components) {
        if (component.isShared()) {
            header.Line()("    /// The entity as one of any context that holds {}.", component.name);
            header("    operator {}() const;", SharedInterfaceName(component));
        }
    }
    header("}};");
    output.Write(ContextFile(context, "Entity.h"), header);

    // Ten components in 4 chunks give parts of 3, 2, 3 and 2. Two components in 4 chunks fill
    // parts 0 and 2 and leave the others empty, yet a file is written for each, so the set of file
    // names depends on the chunk count alone. The count must be at least 1.
    const auto parts = Chunks(context.components, chunks);
    for (size_t part = 0; part < parts.size(); ++part) {
        Code source;
        source.Raw(banner)(Include(ContextFile(context, "Entity.h"))).Line();
        source(Include(ContextFile(context, "ComponentsLookup.h")));
        // Each source includes what its own components need, now as complete classes: the
        // interface that a conversion constructs, the component headers, and the listener header
        // if at least one listener component fell into this chunk.
        bool listeners = false;
        for (const Component* component : parts[part]) {
            listeners = listeners || component->kind == Kind::Listener;
            if (component->isShared()) {
                source(Include(SharedInterfaceFile(*component)));
            }
        }
        if (listeners) {
            source(Include(EventsFile(context, "ListenerComponents.h")));
        }
        for (const std::string& path : HeadersOf(parts[part])) {
            source(Include(path));
        }
        source.Line()("#include <algorithm>").Line();
        for (const Component* component : parts[part]) {
            DefineAccessors(source, context, *component);
        }
        output.Write(ContextFile(context, fmt::format("Entity{}.cpp", part)), source);
    }
}

// Selects the components that get accessors on the context itself. Listener components are left
// out even when marked unique, so their registration stays on the entity.
std::vector<const Component*> Uniques(const Context& context) {
    std::vector<const Component*> uniques;
    for (const Component& component : context.components) {
        if (component.unique && component.kind != Kind::Listener) {
            uniques.push_back(&component);
        }
    }
    return uniques;
}

// The generated accessors keep no pointer to the unique entity. They look it up on each call
// through the group of the component's matcher, and a null entity means that none holds the
// component; the other accessors build on that lookup.
void EmitContextClass(const Context& context, Output& output) {
    const std::string entity = context.entityClass();
    const std::string name = context.name + "Context";
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header(Include("Engine/Entities/Context.h"))(Include(ContextFile(context, "Entity.h"))).Line();
    header("/// The {} context, with accessors for the components that at most one of its entities holds.",
           context.name);
    header("class {} final : public Engine::Entities::Context<{}> {{", name, entity);
    header("public:")("    {}();", name);
    for (const Component* component : Uniques(context)) {
        const std::string stem = LowerFirst(component->name);
        header.Line()("    // {}", component->name);
        header("    /// The one entity that holds {}, or the null entity.", component->name);
        header("    {} {}Entity();", entity, stem);
        if (component->kind == Kind::Flag) {
            header("    bool {}();", FlagProperty(*component));
            header("    /// True makes a new entity with the flag when none has it; false destroys the one that has.");
            header("    void {}(bool value);", FlagProperty(*component));
            continue;
        }
        header("    {}& {}();", component->qualifiedClass(), stem);
        header("    bool has{}();", component->name);
        header("    /// A new entity with the component; an EntityError when one has it already.");
        header("    {} Set{}({});", entity, component->name, NewParameters(component->fields));
        header("    /// Replaces the component on the entity that has it, or makes one.");
        header("    void Replace{}({});", component->name, NewParameters(component->fields));
        header("    /// Destroys the entity that holds the component, with all its other components.");
        header("    void Remove{}();", component->name);
    }
    header("}};");
    output.Write(ContextFile(context, "Context.h"), header);

    Code source;
    source.Raw(banner)(Include(ContextFile(context, "Context.h"))).Line();
    source(Include("Engine/Entities/EntityError.h"))(Include(ContextFile(context, "ComponentsLookup.h")));
    source(Include(ContextFile(context, "Matcher.h")));
    for (const std::string& path : HeadersOf(Uniques(context))) {
        source(Include(path));
    }
    source.Line()("#include <fmt/format.h>").Line();
    source("{0}::{0}()", name);
    // The total and the two tables come from the same lookup struct, so the context's component
    // count and the lengths of its name and type lists agree.
    source("    : Context({0}ComponentsLookup::TotalComponents, 0,", context.name);
    source("              Engine::Entities::ContextInfo{{\"{0}\", {0}ComponentsLookup::componentNames(),",
           context.name);
    source("                                            {}ComponentsLookup::componentTypes()}}) {{}}", context.name);
    for (const Component* component : Uniques(context)) {
        const std::string stem = LowerFirst(component->name);
        source.Line();
        source("{} {}::{}Entity() {{ return GetGroup({}Matcher::{}()).GetSingleEntity(); }}", entity, name, stem,
               context.name, component->name)
            .Line();
        if (component->kind == Kind::Flag) {
            const std::string property = FlagProperty(*component);
            source("bool {}::{}() {{ return !{}Entity().IsNull(); }}", name, property, stem).Line();
            source("void {}::{}(bool value) {{", name, property);
            source("    const {} entity = {}Entity();", entity, stem);
            // Compares the wanted value with whether a holder exists, so nothing happens when they
            // agree. Past this point, true means there is no holder yet, and false means there is
            // one to destroy, together with its other components.
            source("    if (value == !entity.IsNull()) {{")("        return;")("    }}");
            source("    if (value) {{")("        CreateEntity().{}(true);", property);
            source("    }} else {{")("        entity.Destroy();")("    }}")("}}");
            continue;
        }
        source("{}& {}::{}() {{ return {}Entity().{}(); }}", component->qualifiedClass(), name, stem, stem, stem)
            .Line();
        source("bool {}::has{}() {{ return !{}Entity().IsNull(); }}", name, component->name, stem).Line();
        source("{} {}::Set{}({}) {{", entity, name, component->name, NewParameters(component->fields));
        // The check comes before CreateEntity, so a refused Set leaves no stray entity behind. It
        // is also what keeps the component unique when callers use the context's own methods.
        source("    if (has{}()) {{", component->name);
        source("        throw Engine::Entities::EntityError(");
        // This text is formatted twice. The doubled braces come out as {} in the generated source,
        // where fmt fills them with ToString() at run time, and the escaped backslash leaves a \n
        // escape inside the generated string literal.
        source("            fmt::format(\"Could not set {}!\\n{{}} already has an entity with {}!\", ToString()),",
               component->name, component->dottedClass());
        source("            \"You should check if the context already has a {}Entity before setting it or use "
               "context.Replace{}().\");",
               stem, component->name);
        source("    }}");
        source("    const {} entity = CreateEntity();", entity);
        source("    entity.Add{}({});", component->name, NewArguments(component->fields));
        source("    return entity;")("}}").Line();
        source("void {}::Replace{}({}) {{", name, component->name, NewParameters(component->fields));
        source("    const {} entity = {}Entity();", entity, stem);
        // The null branch goes through Set, whose own check cannot throw here because the lookup
        // has just found no holder. The other branch keeps the entity and its other components and
        // changes only this one.
        source("    if (entity.IsNull()) {{");
        source("        Set{}({});", component->name, NewArguments(component->fields));
        source("    }} else {{");
        source("        entity.Replace{}({});", component->name, NewArguments(component->fields))("    }}")("}}");
        source.Line()("void {}::Remove{}() {{ {}Entity().Destroy(); }}", name, component->name, stem);
    }
    output.Write(ContextFile(context, "Context.cpp"), source);
}

// The per-component matchers are function-local statics returned by const reference, so repeated
// calls give the same object. AllOf and AnyOf return a new matcher by value each time.
void EmitMatcher(const Context& context, Output& output) {
    const std::string entity = context.entityClass();
    const std::string matcher = "Engine::Entities::Matcher<" + entity + ">";
    const std::string name = context.name + "Matcher";
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header(Include("Engine/Entities/Matcher.h")).Line();
    header("class {};", entity).Line();
    header("/// One matcher per component kind of the {} context, made on first read and kept for the process.",
           context.name);
    header("struct {} final {{", name);
    for (const Component& component : context.components) {
        header("    static const {}& {}();", matcher, component.name);
    }
    header.Line()("    // Each call makes a new matcher; keep the group or collector that you get with it.");
    header("    static {} AllOf(std::initializer_list<int> indices);", matcher);
    header("    static {} AllOf({}::Matchers matchers);", matcher, matcher);
    header("    static {} AnyOf(std::initializer_list<int> indices);", matcher);
    header("    static {} AnyOf({}::Matchers matchers);", matcher, matcher);
    header("}};");
    output.Write(ContextFile(context, "Matcher.h"), header);

    Code source;
    source.Raw(banner)(Include(ContextFile(context, "Matcher.h"))).Line();
    source(Include(ContextFile(context, "ComponentsLookup.h")))(Include(ContextFile(context, "Entity.h"))).Line();
    source("namespace {{").Line();
    // Single lives in an unnamed namespace of the generated source. It attaches the component
    // names before the matcher becomes a const static, since they could not be set on it
    // afterwards.
    source("{} Single(int index) {{", matcher);
    source("    auto made = {}::AllOf({{index}});", matcher);
    source("    made.SetComponentNames({}ComponentsLookup::componentNames());", context.name);
    source("    return made;")("}}").Line()("}} // namespace").Line();
    for (const Component& component : context.components) {
        source("const {}& {}::{}() {{", matcher, name, component.name);
        source("    static const {} matcher = Single({}ComponentsLookup::{});", matcher, context.name, component.name);
        source("    return matcher;")("}}").Line();
    }
    source("{} {}::AllOf(std::initializer_list<int> indices) {{ return {}::AllOf(indices); }}", matcher, name, matcher)
        .Line();
    source("{} {}::AllOf({}::Matchers matchers) {{ return {}::AllOf(matchers); }}", matcher, name, matcher, matcher)
        .Line();
    // AllOf is called on the matcher class itself, whereas AnyOf is a member call on a
    // default-constructed matcher, hence the extra pair of parentheses after the class name.
    source("{} {}::AnyOf(std::initializer_list<int> indices) {{ return {}().AnyOf(indices); }}", matcher, name, matcher)
        .Line();
    source("{} {}::AnyOf({}::Matchers matchers) {{ return {}().AnyOf(matchers); }}", matcher, name, matcher, matcher);
    output.Write(ContextFile(context, "Matcher.cpp"), source);
}

void EmitCleanup(const Context& context, Output& output) {
    const std::string entity = context.entityClass();
    const std::string feature = context.name + "CleanupSystems";
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header(Include(generatedRoot + "CleanupSystems.h"))(Include(generatedRoot + "Feature.h"));
    header(Include(ContextFile(context, "Entity.h"))).Line();
    header("#include <array>")("#include <string_view>").Line();
    header("class Contexts;").Line();
    for (const CleanupSystem& system : context.cleanups) {
        const Component& component = context.components[system.component];
        if (system.destroy) {
            header("/// Destroys every entity that holds {}.", component.name);
            header("class {} final : public DestroyEntitiesSystem<{}> {{", system.name, entity);
        } else {
            header("/// Takes {} from every entity that holds it; the entities live on.", component.name);
            header("class {} final : public RemoveComponentSystem<{}> {{", system.name, entity);
        }
        header("public:")("    explicit {}(Contexts& contexts);", system.name)("}};").Line();
    }
    header("/// The {} context's cleanup systems, in the order in which they run.", context.name);
    header("class {} final : public Feature {{", feature);
    header("public:");
    header("    /// The members' class names, in the order in which they run.");
    // The array size and its entries come from the same vector as the Add calls in the feature's
    // constructor, so the published names match the systems in number and order.
    header("    static constexpr std::array<std::string_view, {}> systemNames{{", context.cleanups.size());
    for (const CleanupSystem& system : context.cleanups) {
        header("        \"{}\",", system.name);
    }
    header("    }};").Line();
    header("    explicit {}(Contexts& contexts);", feature)("}};");
    output.Write(ContextFile(context, "CleanupSystems.h"), header);

    Code source;
    source.Raw(banner)(Include(ContextFile(context, "CleanupSystems.h"))).Line();
    source(Include(generatedRoot + "Contexts.h"))(Include(ContextFile(context, "Context.h")));
    source(Include(ContextFile(context, "Matcher.h")));
    std::vector<const Component*> cleaned;
    for (const CleanupSystem& system : context.cleanups) {
        cleaned.push_back(&context.components[system.component]);
    }
    for (const std::string& path : HeadersOf(cleaned)) {
        source(Include(path));
    }
    source.Line();
    const std::string contextAccess = "contexts." + LowerFirst(context.name) + "()";
    for (const CleanupSystem& system : context.cleanups) {
        const Component& component = context.components[system.component];
        // The destroy case comes first because it needs no accessor of the component, so flags and
        // other kinds are handled alike. Only removal has to tell them apart: a flag has no Remove
        // method and is cleared with isMoving(false), while another component uses
        // RemovePosition().
        if (system.destroy) {
            source("{}::{}(Contexts& contexts)", system.name, system.name);
            source("    : DestroyEntitiesSystem({}.GetGroup({}Matcher::{}())) {{}}", contextAccess, context.name,
                   component.name)
                .Line();
        } else if (component.kind == Kind::Flag) {
            source("{}::{}(Contexts& contexts)", system.name, system.name);
            source("    : RemoveComponentSystem({}.GetGroup({}Matcher::{}()),", contextAccess, context.name,
                   component.name);
            source("                            []({} entity) {{ entity.{}(false); }}) {{}}", entity,
                   FlagProperty(component))
                .Line();
        } else {
            source("{}::{}(Contexts& contexts)", system.name, system.name);
            source("    : RemoveComponentSystem({}.GetGroup({}Matcher::{}()),", contextAccess, context.name,
                   component.name);
            source("                            []({} entity) {{ entity.Remove{}(); }}) {{}}", entity, component.name)
                .Line();
        }
    }
    source("{}::{}(Contexts& contexts) {{", feature, feature);
    // The order of these Add calls is the catalogue's order of cleanups, and the generated header
    // documents it as the running order. Sorting or grouping here would change behaviour.
    for (const CleanupSystem& system : context.cleanups) {
        source("    Add(std::make_unique<{}>(contexts));", system.name);
    }
    source("}}");
    output.Write(ContextFile(context, "CleanupSystems.cpp"), source);
}

// Each marked component class gets a true specialisation of carriesContextAttribute for this
// context's attribute. A template argument may be an incomplete class, so forward declarations are
// enough and the header need not include a component header.
void EmitAttribute(const Context& context, Output& output) {
    const std::string attribute = context.name + "Attribute";
    std::vector<const Component*> marked;
    for (const Component& component : context.components) {
        if (component.kind != Kind::Listener && component.marked) {
            marked.push_back(&component);
        }
    }
    Code header;
    header.Raw(banner)("#pragma once").Line();
    header(Include("Engine/Entities/ContextAttribute.h")).Line();
    header("/// The mark of the component classes of the {} context.", context.name);
    header("class {} final : public Engine::Entities::ContextAttribute {{", attribute);
    header("public:")("    constexpr {}() : ContextAttribute(\"{}\") {{}}", attribute, context.name)("}};").Line();
    ForwardDeclare(header, marked);
    for (const Component* component : marked) {
        header("template <>");
        header("inline constexpr bool Engine::Entities::carriesContextAttribute<{}, {}> = true;",
               component->qualifiedClass(), attribute);
    }
    output.Write(ContextFile(context, "Attribute.h"), header);
}

} // namespace

// The calls do not depend on each other's results, but the files they write include one another.
// For a context with events, EmitEvents must run as well, because the lookup source and the entity
// sources with listener accessors include its ListenerComponents.h.
void EmitContext(const Context& context, int chunks, Output& output) {
    EmitLookup(context, output);
    EmitEntity(context, chunks, output);
    EmitContextClass(context, output);
    EmitMatcher(context, output);
    EmitCleanup(context, output);
    EmitAttribute(context, output);
}

} // namespace EntityGenerator
