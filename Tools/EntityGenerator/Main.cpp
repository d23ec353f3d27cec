/*
 * Turns a component catalogue into a tree of generated files: it loads the catalogue, builds the
 * model, emits each context and then the interfaces they share. One Output passes through all the
 * emit calls, so that it knows the whole run's files when stale ones are removed. Bad arguments
 * exit with 2, a failed run with 1.
 */
#include "Tools/EntityGenerator/Catalogue.h"
#include "Tools/EntityGenerator/Emit.h"
#include "Tools/EntityGenerator/Model.h"
#include "Tools/EntityGenerator/Output.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

// Writes the entity model that the component catalogue describes: entitygenerator CATALOGUE OUTPUT_DIR [CHUNKS]
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        fmt::print(stderr, "usage: entitygenerator CATALOGUE OUTPUT_DIR [CHUNKS]\n");
        return 2;
    }
    // Text without a leading number gives 0, so the check below turns away "abc" as well as "0".
    const int chunks = argc == 4 ? std::atoi(argv[3]) : 4;
    if (chunks < 1) {
        fmt::print(stderr, "entitygenerator: CHUNKS must be a whole number from 1 up\n");
        return 2;
    }
    try {
        const EntityGenerator::Catalogue catalogue = EntityGenerator::LoadCatalogue(argv[1]);
        const EntityGenerator::Model model = EntityGenerator::BuildModel(catalogue);
        EntityGenerator::Output output(argv[2]);
        for (const EntityGenerator::Context& context : model.contexts) {
            EntityGenerator::EmitContext(context, chunks, output);
            EntityGenerator::EmitEvents(context, chunks, output);
        }
        EntityGenerator::EmitSharedInterfaces(model, output);
        // Has to come last, since a file not yet written by this run counts as stale.
        output.RemoveStale();
    } catch (const EntityGenerator::CatalogueError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "entitygenerator: {}\n", error.what());
        return 1;
    }
    return 0;
}
