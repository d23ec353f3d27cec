// Writes one digest function for each component class of the catalogue that has fields, and registers them by class.

#include "Tools/EntityGenerator/Model.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

namespace {

// Builds the source as text in one pass over the model. Fields are fed in the order the model
// lists them, so that order decides the digest; a field named value becomes the line Feed(digest,
// component.value).
std::string Generate(const EntityGenerator::Model& model) {
    std::set<std::string> headers;
    std::set<std::string> seen;
    std::string registrations;
    for (const EntityGenerator::Context& context : model.contexts) {
        for (const EntityGenerator::Component& component : context.components) {
            // The insertion fails for a class already met, so one that occurs in several contexts
            // is registered only once.
            if (component.kind != EntityGenerator::Kind::Value || !seen.insert(component.qualifiedClass()).second) {
                continue;
            }
            // Kept in a sorted set: a header shared by several components is included once.
            headers.insert(component.header);
            const std::string type = component.qualifiedClass();
            // Doubled braces are fmt's way to write a single literal brace.
            registrations += fmt::format("    digests.Add<{0}>([](Digest& digest, const {0}& component) {{\n", type);
            for (const EntityGenerator::FieldEntry& field : component.fields) {
                registrations += fmt::format("        Feed(digest, component.{});\n", field.name);
            }
            registrations += "    });\n";
        }
    }

    std::string text = "// Generated from the component catalogue; edit the catalogue, not this file.\n"
                       "#include \"Tools/Playtest/ComponentDigests.h\"\n\n";
    for (const std::string& header : headers) {
        text += fmt::format("#include \"{}\"\n", header);
    }
    text += "#include \"_Game/Sources/Generated/Game/GameEntity.h\"\n"
            "#include \"_Game/Sources/Generated/Input/InputEntity.h\"\n"
            "#include \"_Game/Sources/Generated/Meta/MetaEntity.h\"\n\n"
            "namespace Playtest {\n\n"
            "void AddCatalogueDigests(ComponentDigests& digests) {\n";
    text += registrations;
    text += "}\n\n} // namespace Playtest\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: componentdigests CATALOGUE OUTPUT\n");
        return EXIT_FAILURE;
    }
    try {
        // The text is complete before the output is opened, so a catalogue that throws while
        // loading leaves an existing file untouched.
        const std::string text = Generate(EntityGenerator::BuildModel(EntityGenerator::LoadCatalogue(argv[1])));
        std::ofstream output(argv[2], std::ios::binary);
        output << text;
        // Also catches a file that could not be opened, since the stream then stays in its failed
        // state.
        if (!output.flush()) {
            fmt::print(stderr, "error: {} cannot be written\n", argv[2]);
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
