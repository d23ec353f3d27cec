/*
 * Turns a JSON catalogue of components into checked ComponentEntry values, stopping at the first
 * broken rule. LoadCatalogue parses the file, hands each list element to ReadComponent and then
 * checks uniqueness across entries, which no single entry can show. ReadComponent first settles
 * the allowed keys through RequireObject, then reads values with small typed readers, and reads
 * contexts and fields before the parts checked against them. A Place travels down through the
 * readers and grows with each key or index, so a CatalogueError raised deep inside still names its
 * spot; LoadCatalogue puts the file path in front.
 */
#include "Tools/EntityGenerator/Catalogue.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace EntityGenerator {
namespace {

using Json = nlohmann::json;

// The values accepted for a component's "namespace" key, matched exactly. A component in another
// namespace is refused until that namespace is added here.
const std::vector<std::string> namespaces{"_Game.Sources.Features.Timer.Components", "", "Kelmar", "Kelmaro"};

/// Where a fault was found, so that every message says which entry it is about.
class Place {
public:
    explicit Place(std::string where) : _where(std::move(where)) {}

    // Leaves this place as it is and returns a longer one, so one parent can serve many children.
    // The separator belongs to `inner`: "components[2]" / ".fields[0]" / ".name" gives
    // "components[2].fields[0].name".
    Place operator/(const std::string& inner) const { return Place(_where + inner); }
    const std::string& text() const { return _where; }

    // Callers rely on this never returning: they go on to use the value just checked, with no
    // return or else after the call.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw CatalogueError(_where + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

private:
    // Not const, because ReadComponent assigns a more telling place over its first one.
    std::string _where;
};

// Checks the shape of an object before its values are read. Once it returns, json.at() on a
// required key finds it, while optional keys still need a contains() test.
void RequireObject(const Json& json, const Place& place, const std::vector<std::string>& required,
                   const std::vector<std::string>& optional) {
    if (!json.is_object()) {
        place.Fail("expected an object, found {}", json.type_name());
    }
    // Unknown keys are looked for before missing ones, so a misspelt required key is reported as
    // the unknown word along with the accepted spellings, not merely as missing.
    for (const auto& [key, value] : json.items()) {
        const bool known =
            std::ranges::find(required, key) != required.end() || std::ranges::find(optional, key) != optional.end();
        if (!known) {
            std::vector<std::string> all = required;
            all.insert(all.end(), optional.begin(), optional.end());
            place.Fail("unknown key \"{}\"; expected one of {}", key, fmt::join(all, ", "));
        }
    }
    for (const std::string& key : required) {
        if (!json.contains(key)) {
            place.Fail("missing key \"{}\"", key);
        }
    }
}

// The key must be present already, through RequireObject or contains(); only the type of the value
// is checked here.
std::string ReadString(const Json& json, const std::string& key, const Place& place) {
    const Json& value = json.at(key);
    if (!value.is_string()) {
        (place / ("." + key)).Fail("expected a string, found {}", value.type_name());
    }
    return value.get<std::string>();
}

bool IsIdentifier(const std::string& text) {
    // The casts matter: isdigit and isalnum are undefined for negative values, which a plain char
    // can hold for bytes outside ASCII. "Timer2" and "_x" pass, "2Timer" and an empty text do not.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    return std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string ReadIdentifier(const Json& json, const std::string& key, const Place& place) {
    std::string text = ReadString(json, key, place);
    if (!IsIdentifier(text)) {
        (place / ("." + key)).Fail("\"{}\" is not a name; expected letters, digits and underscores", text);
    }
    return text;
}

// Matches a choice exactly, case included. Callers that compare the result with one of two choices
// can therefore take any other result to be the second.
std::string ReadChoice(const Json& json, const std::string& key, const Place& place,
                       const std::vector<std::string>& choices) {
    std::string text = ReadString(json, key, place);
    if (std::ranges::find(choices, text) == choices.end()) {
        (place / ("." + key)).Fail("\"{}\" is not allowed; expected one of {}", text, fmt::join(choices, ", "));
    }
    return text;
}

// Returns a reference into `json`, not a copy, so the parsed document has to outlive the result.
// An empty list is accepted; callers that need elements check for themselves.
const Json& ReadArray(const Json& json, const std::string& key, const Place& place) {
    const Json& value = json.at(key);
    if (!value.is_array()) {
        (place / ("." + key)).Fail("expected a list, found {}", value.type_name());
    }
    return value;
}

int ReadPositive(const Json& json, const std::string& key, const Place& place) {
    const Json& value = json.at(key);
    // The type test comes first, so get<int>() is not reached for text or fractions. 1 passes; 0,
    // -3 and 2.0 fail, the last because JSON holds it as a floating-point number.
    if (!value.is_number_integer() || value.get<int>() < 1) {
        (place / ("." + key)).Fail("expected a whole number from 1 up, found {}", value.dump());
    }
    return value.get<int>();
}

FieldEntry ReadField(const Json& json, const Place& place) {
    RequireObject(json, place, {"name", "type"}, {});
    // Braced initialisers run from left to right, so a bad name is reported before a bad type. The
    // type is not held to identifier rules, since C++ types may contain colons, angle brackets or
    // spaces.
    FieldEntry field{ReadIdentifier(json, "name", place), ReadString(json, "type", place)};
    if (field.type.empty()) {
        (place / ".type").Fail("expected the field's C++ type, found an empty text");
    }
    return field;
}

CleanupEntry ReadCleanup(const Json& json, const Place& place) {
    RequireObject(json, place, {"context", "kind", "position"}, {});
    CleanupEntry cleanup;
    cleanup.context = ReadChoice(json, "context", place, KnownContexts());
    // ReadChoice has already refused everything but the two words, so false here means "Remove".
    cleanup.destroy = ReadChoice(json, "kind", place, {"Destroy", "Remove"}) == "Destroy";
    cleanup.position = ReadPositive(json, "position", place);
    return cleanup;
}

EventEntry ReadEvent(const Json& json, const Place& place) {
    RequireObject(json, place, {"name", "context", "scope", "trigger"}, {"order"});
    EventEntry event;
    event.name = ReadIdentifier(json, "name", place);
    event.context = ReadChoice(json, "context", place, KnownContexts());
    event.any = ReadChoice(json, "scope", place, {"Any", "Self"}) == "Any";
    event.removed = ReadChoice(json, "trigger", place, {"Added", "Removed"}) == "Removed";
    // Without the key the optional stays empty, which keeps "no order given" apart from every real
    // order, as those start at 1.
    if (json.contains("order")) {
        event.order = ReadPositive(json, "order", place);
    }
    return event;
}

std::vector<std::string> ReadContexts(const Json& json, const Place& place) {
    const Json& contexts = ReadArray(json, "contexts", place);
    if (contexts.empty()) {
        (place / ".contexts").Fail("expected at least one context");
    }
    std::vector<std::string> read;
    for (size_t i = 0; i < contexts.size(); ++i) {
        const Place at = place / fmt::format(".contexts[{}]", i);
        if (!contexts[i].is_string()) {
            at.Fail("expected one of {}, found {}", fmt::join(KnownContexts(), ", "), contexts[i].dump());
        }
        std::string context = contexts[i].get<std::string>();
        if (std::ranges::find(KnownContexts(), context) == KnownContexts().end()) {
            at.Fail("unknown context \"{}\"; expected one of {}", context, fmt::join(KnownContexts(), ", "));
        }
        // The list keeps the catalogue's order, and a repeat is an error instead of being dropped
        // silently.
        if (std::ranges::find(read, context) != read.end()) {
            at.Fail("context \"{}\" is listed twice", context);
        }
        read.push_back(std::move(context));
    }
    return read;
}

// An absent key leaves `value` at the default the caller's struct gave it. A key that is present
// must hold true or false; null is refused as well.
void ReadOptionalBool(const Json& json, const std::string& key, const Place& place, bool& value) {
    if (!json.contains(key)) {
        return;
    }
    if (!json.at(key).is_boolean()) {
        (place / ("." + key)).Fail("expected true or false, found {}", json.at(key).dump());
    }
    value = json.at(key).get<bool>();
}

void ReadFields(const Json& json, const Place& place, ComponentEntry& component) {
    const Json& fields = ReadArray(json, "fields", place);
    for (size_t i = 0; i < fields.size(); ++i) {
        const Place at = place / fmt::format(".fields[{}]", i);
        FieldEntry field = ReadField(fields[i], at);
        // Compares only with fields accepted so far, so the message points at the second of two
        // equal names.
        for (const FieldEntry& other : component.fields) {
            if (other.name == field.name) {
                (at / ".name").Fail("field \"{}\" is listed twice", field.name);
            }
        }
        component.fields.push_back(std::move(field));
    }
}

/// Fails at `at` when the component does not live in that context.
void RequireOwnContext(const ComponentEntry& component, const std::string& context, const Place& at) {
    if (std::ranges::find(component.contexts, context) == component.contexts.end()) {
        at.Fail("\"{}\" is not one of the component's contexts ({})", context, fmt::join(component.contexts, ", "));
    }
}

void ReadCleanups(const Json& json, const Place& place, ComponentEntry& component) {
    const Json& cleanups = ReadArray(json, "cleanup", place);
    for (size_t i = 0; i < cleanups.size(); ++i) {
        const Place at = place / fmt::format(".cleanup[{}]", i);
        CleanupEntry cleanup = ReadCleanup(cleanups[i], at);
        RequireOwnContext(component, cleanup.context, at / ".context");
        // A context takes one cleanup at most, whatever its kind: "Destroy" and "Remove" for the
        // same context clash too.
        for (const CleanupEntry& other : component.cleanup) {
            if (other.context == cleanup.context) {
                (at / ".context").Fail("the component already has a cleanup in \"{}\"", cleanup.context);
            }
        }
        component.cleanup.push_back(cleanup);
    }
}

void ReadEvents(const Json& json, const Place& place, ComponentEntry& component) {
    const Json& events = ReadArray(json, "events", place);
    for (size_t i = 0; i < events.size(); ++i) {
        const Place at = place / fmt::format(".events[{}]", i);
        EventEntry event = ReadEvent(events[i], at);
        RequireOwnContext(component, event.context, at / ".context");
        // The name is fully determined by the other keys. For a component "Timer", scope "Any"
        // with trigger "Removed" must be called "AnyTimerRemoved", and "Self" with "Added" just
        // "Timer".
        const std::string expected = (event.any ? "Any" : "") + component.name + (event.removed ? "Removed" : "");
        if (event.name != expected) {
            (at / ".name").Fail("\"{}\" does not fit its scope and trigger; expected \"{}\"", event.name, expected);
        }
        // The same event may appear once in each of the component's contexts. As the name encodes
        // scope and trigger, an equal name and context means the very same event.
        for (const EventEntry& other : component.events) {
            if (other.name == event.name && other.context == event.context) {
                (at / ".name").Fail("event \"{}\" is listed twice", event.name);
            }
        }
        component.events.push_back(std::move(event));
    }
}

ComponentEntry ReadComponent(const Json& json, int entry) {
    Place place(fmt::format("components[{}]", entry));
    // Borrows the name for messages before anything is validated, hence the careful tests. Without
    // a usable name the place stays at the bare index, and the proper checks below report the
    // reason.
    if (json.is_object() && json.contains("name") && json.at("name").is_string()) {
        place = Place(fmt::format("components[{}] (\"{}\")", entry, json.at("name").get<std::string>()));
    }
    RequireObject(json, place, {"name", "class", "namespace", "header", "contexts"},
                  {"unique", "fields", "cleanup", "events", "flagPrefix", "marked"});

    ComponentEntry component;
    component.entry = entry;
    component.name = ReadIdentifier(json, "name", place);
    component.className = ReadIdentifier(json, "class", place);
    // A component "Timer" may have the class "Timer" or "TimerComponent" and no other.
    if (component.className != component.name && component.className != component.name + "Component") {
        (place / ".class")
            .Fail("\"{}\" does not fit the name; expected \"{}Component\" or \"{}\"", component.className,
                  component.name, component.name);
    }
    component.dataNamespace = ReadChoice(json, "namespace", place, namespaces);
    component.header = ReadString(json, "header", place);
    // Checks the text alone; whether the header exists on disk is not looked at.
    if (component.header.empty() || component.header.ends_with(".h") == false) {
        (place / ".header")
            .Fail("expected the path of a header from the repository's root, found \"{}\"", component.header);
    }
    // Has to come before the cleanups and events, which are checked against component.contexts.
    component.contexts = ReadContexts(json, place);
    ReadOptionalBool(json, "unique", place, component.unique);
    ReadOptionalBool(json, "marked", place, component.marked);
    if (json.contains("fields")) {
        ReadFields(json, place, component);
    }
    if (json.contains("flagPrefix")) {
        component.flagPrefix = ReadChoice(json, "flagPrefix", place, {"is", "flag"});
        // isFlag() looks at component.fields, so the fields must have been read by now. An empty
        // "fields" list counts as a flag, the same as leaving the key out.
        if (!component.isFlag()) {
            (place / ".flagPrefix").Fail("only a flag (a component without fields) takes a prefix");
        }
    }
    if (json.contains("cleanup")) {
        ReadCleanups(json, place, component);
    }
    if (json.contains("events")) {
        ReadEvents(json, place, component);
    }
    return component;
}

} // namespace

Catalogue LoadCatalogue(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        // Thrown outside the later try block, like the parse error below, so the path is not put
        // in front twice.
        throw CatalogueError(fmt::format("{}: cannot be read", path.string()));
    }
    // Declared outside both try blocks because `list` below refers into it.
    Json json;
    try {
        json = Json::parse(file);
    } catch (const Json::parse_error& error) {
        throw CatalogueError(fmt::format("{}: not valid JSON: {}", path.string(), error.what()));
    }

    try {
        RequireObject(json, Place("the catalogue"), {"components"}, {});
        const Json& list = ReadArray(json, "components", Place("the catalogue"));
        Catalogue catalogue;
        std::map<std::string, int> names;
        std::map<std::string, int> classes;
        for (size_t i = 0; i < list.size(); ++i) {
            ComponentEntry component = ReadComponent(list[i], static_cast<int>(i));
            const Place place(fmt::format("components[{}] (\"{}\")", i, component.name));
            // When the name is taken, emplace changes nothing and `at` points to the earlier
            // entry, whose index goes into the message.
            if (auto [at, added] = names.emplace(component.name, i); !added) {
                (place / ".name")
                    .Fail("duplicate name; components[{}] is already called \"{}\"", at->second, component.name);
            }
            // Classes are compared with their namespace, so two components may share a class name
            // if their namespaces differ.
            const std::string fullClass = component.dataNamespace + "." + component.className;
            if (auto [at, added] = classes.emplace(fullClass, i); !added) {
                (place / ".class")
                    .Fail("duplicate class; components[{}] already has class \"{}\"", at->second, component.className);
            }
            // The move comes last, as the checks above still read the component's name and class.
            catalogue.components.push_back(std::move(component));
        }
        return catalogue;
    } catch (const CatalogueError& error) {
        // Only here is the file known, so the error is thrown anew with the path before the place
        // and the reason.
        throw CatalogueError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

} // namespace EntityGenerator
