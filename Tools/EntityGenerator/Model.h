#pragma once

#include "Tools/EntityGenerator/Catalogue.h"

#include <string>
#include <vector>

namespace EntityGenerator {

enum class Kind { Value, Flag, Listener };

struct Event;

/// One component kind of one context, with its index.
struct Component {
    std::string name;
    std::string className;
    std::string dataNamespace; ///< Dotted, as in the data model; empty for the global namespace.
    std::string cppNamespace;  ///< With "::"; empty for the global namespace.
    std::string header;        ///< Empty for the listener components, which are generated.
    Kind kind = Kind::Value;
    bool unique = false;
    std::string flagPrefix = "is";
    bool marked = true; ///< Carries the marks of its contexts.
    std::vector<FieldEntry> fields;
    std::vector<std::string> contexts; ///< Every context that holds the class.
    int index = 0;
    const Event* listenerOf = nullptr; ///< For a listener component: its event.

    std::string qualifiedClass() const { return cppNamespace.empty() ? className : cppNamespace + "::" + className; }
    std::string dottedClass() const { return dataNamespace.empty() ? className : dataNamespace + "." + className; }
    bool isShared() const { return contexts.size() > 1; }
};

/// One change event of one context.
struct Event {
    std::string name;
    bool any = true;
    bool removed = false;
    int watched = 0;  ///< Index of the watched component.
    int listener = 0; ///< Index of the listener component.
    /// The listener gets the watched component's fields as well as the entity.
    bool passesFields = false;
};

struct CleanupSystem {
    std::string name;
    int component = 0;
    bool destroy = true;
};

/// Everything generated for one context.
struct Context {
    std::string name;
    std::vector<Component> components; ///< In index order.
    std::vector<Event> events;         ///< In delivery order.
    std::vector<CleanupSystem> cleanups;

    std::string entityClass() const { return name + "Entity"; }
    const Component& watched(const Event& event) const { return components[event.watched]; }
};

struct Model {
    std::vector<Context> contexts;           ///< Game, Input, Meta.
    std::vector<Component> sharedComponents; ///< Classes held by two or more contexts, once each.
};

/// Numbers the components, orders the events and cleanups, and checks what only the whole catalogue shows.
Model BuildModel(const Catalogue& catalogue);

/// The order of class names inside a numbering group: case folded, by character code, a prefix first.
bool ComesBefore(const std::string& left, const std::string& right);

std::string LowerFirst(std::string text);
std::string UpperFirst(std::string text);

} // namespace EntityGenerator
