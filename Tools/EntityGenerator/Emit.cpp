/*
 * Builds the small pieces of C++ text that generated files share: include lines, file paths under
 * generatedRoot, interface names, parameter lists and forward declarations. Most functions return
 * a string and keep no state, so the same input gives the same text; ForwardDeclare writes into
 * the Code it is given.
 */
#include "Tools/EntityGenerator/Emit.h"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

namespace EntityGenerator {

IncludeLine Include(const std::string& path) {
    // A path that brings its own angle brackets is kept as it is: "<vector>" gives #include
    // <vector>, while "A/B.h" is put in quotes.
    return {path.starts_with('<') ? "#include " + path : "#include \"" + path + "\""};
}

std::string ContextFile(const Context& context, const std::string& file) {
    return generatedRoot + context.name + "/" + context.name + file;
}

std::string EventsFile(const Context& context, const std::string& file) {
    return generatedRoot + "Events/" + context.name + file;
}

std::string SharedInterfaceName(const Component& component) {
    return "I" + component.name + "Entity";
}

std::string SharedInterfaceFile(const Component& component) {
    return generatedRoot + "Components/Interfaces/" + SharedInterfaceName(component) + ".h";
}

std::string ListenerInterfaceName(const Event& event) {
    return "I" + event.name + "Listener";
}

std::string NewParameters(const std::vector<FieldEntry>& fields) {
    std::string text;
    for (const FieldEntry& field : fields) {
        // `text` is empty only before the first field, so commas fall between parameters. No
        // fields give an empty list.
        text += fmt::format("{}{} new{}", text.empty() ? "" : ", ", field.type, UpperFirst(field.name));
    }
    return text;
}

// Names must match those from NewParameters, which builds them the same way; change both together.
std::string NewArguments(const std::vector<FieldEntry>& fields) {
    std::string text;
    for (const FieldEntry& field : fields) {
        text += fmt::format("{}std::move(new{})", text.empty() ? "" : ", ", UpperFirst(field.name));
    }
    return text;
}

std::string ListenerParameterType(const std::string& type) {
    static const std::set<std::string> small{"bool",
                                             "int",
                                             "unsigned",
                                             "float",
                                             "double",
                                             "int64_t",
                                             "uint32_t",
                                             "GameEntity",
                                             "MetaEntity",
                                             "InputEntity",
                                             "Engine::Vector2",
                                             "Engine::Vector3",
                                             "Engine::Quaternion"};
    // Compares the exact spelling: "int" stays "int", while "std::string" becomes "const
    // std::string&". An alias or an extra space also leads to the reference.
    return small.contains(type) ? type : "const " + type + "&";
}

bool MentionsEntity(const std::string& type, const std::string& entityClass) {
    // The word boundaries find "GameEntity" in "std::vector<GameEntity>" but not in
    // "GameEntityId". The class name enters the pattern unescaped, so it must be a plain
    // identifier.
    return std::regex_search(type, std::regex("\\b" + entityClass + "\\b"));
}

void ForwardDeclare(Code& code, const std::vector<const Component*>& components) {
    // Sorted containers drop duplicates and make the output independent of the order of
    // `components`.
    std::map<std::string, std::set<std::string>> byNamespace;
    for (const Component* component : components) {
        byNamespace[component->cppNamespace].insert(component->className);
    }
    for (const auto& [name, classes] : byNamespace) {
        // Classes in the global namespace are declared without a surrounding block.
        if (!name.empty()) {
            code("namespace {} {{", name);
        }
        for (const std::string& className : classes) {
            code("struct {};", className);
        }
        if (!name.empty()) {
            code("}} // namespace {}", name);
        }
        code.Line();
    }
}

} // namespace EntityGenerator
