#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace EntityGenerator {

/// A catalogue that breaks a rule; the message names the entry and what was expected.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FieldEntry {
    std::string name;
    std::string type;
};

struct CleanupEntry {
    std::string context;
    bool destroy = true;
    int position = 0;
};

struct EventEntry {
    std::string name;
    std::string context;
    bool any = true;
    bool removed = false;
    std::optional<int> order;
};

/// One component class as the catalogue lists it.
struct ComponentEntry {
    int entry = 0; ///< Position in the catalogue's list, for messages.
    std::string name;
    std::string className;
    std::string dataNamespace; ///< As spelled in the data model: "Kelmaro", or dotted.
    std::string header;
    std::vector<std::string> contexts;
    bool unique = false;
    std::vector<FieldEntry> fields;
    std::vector<CleanupEntry> cleanup;
    std::vector<EventEntry> events;
    std::string flagPrefix = "is";
    /// Whether the class carries the context marks of its contexts; a few belong to a context unmarked.
    bool marked = true;

    bool isFlag() const { return fields.empty(); }
};

struct Catalogue {
    std::vector<ComponentEntry> components;
};

/// The contexts that the model knows, in the order of the holder.
inline const std::vector<std::string>& KnownContexts() {
    static const std::vector<std::string> contexts{"Game", "Input", "Meta"};
    return contexts;
}

/// Reads and checks the catalogue; throws CatalogueError at the first fault.
Catalogue LoadCatalogue(const std::filesystem::path& path);

} // namespace EntityGenerator
