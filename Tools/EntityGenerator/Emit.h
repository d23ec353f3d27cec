#pragma once

#include "Tools/EntityGenerator/Model.h"
#include "Tools/EntityGenerator/Output.h"

#include <string>
#include <vector>

namespace EntityGenerator {

/// Where generated files stand in the tree, and so how they are included.
inline const std::string generatedRoot = "_Game/Sources/Generated/";
inline const char* const banner = "// Generated from the component catalogue; edit the catalogue, not this file.\n";

/// Writes the lookup, entity, context, matcher, cleanup and mark files of one context.
void EmitContext(const Context& context, int chunks, Output& output);
/// Writes the listener components, listener interfaces and event systems of one context.
void EmitEvents(const Context& context, int chunks, Output& output);
/// Writes the interfaces through which code reaches a component that two contexts share.
void EmitSharedInterfaces(const Model& model, Output& output);

// Helpers shared by the writers.

IncludeLine Include(const std::string& path);
std::string ContextFile(const Context& context, const std::string& file);
std::string EventsFile(const Context& context, const std::string& file);
std::string SharedInterfaceName(const Component& component);
std::string SharedInterfaceFile(const Component& component);
std::string ListenerInterfaceName(const Event& event);

/// "int newValue, float newSpeed": the parameters of an add or replace.
std::string NewParameters(const std::vector<FieldEntry>& fields);
/// "std::move(newValue), std::move(newSpeed)".
std::string NewArguments(const std::vector<FieldEntry>& fields);
/// How a listener receives a field: small values by value, everything else by reference to a copy.
std::string ListenerParameterType(const std::string& type);
/// Whether a field type names the entity class of the context, so that the class's header cannot include it.
bool MentionsEntity(const std::string& type, const std::string& entityClass);

/// Forward declarations of component classes, grouped by namespace.
void ForwardDeclare(Code& code, const std::vector<const Component*>& components);
/// Splits items into chunk lists of nearly equal size, keeping their order.
template <class T>
std::vector<std::vector<const T*>> Chunks(const std::vector<T>& items, int chunks) {
    std::vector<std::vector<const T*>> parts(static_cast<size_t>(chunks));
    const size_t size = items.size();
    for (size_t i = 0; i < size; ++i) {
        parts[i * static_cast<size_t>(chunks) / std::max<size_t>(size, 1)].push_back(&items[i]);
    }
    return parts;
}

} // namespace EntityGenerator
