#include "Tests/Engine/Rendering/DriverLeaks.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* DriverParts[] = {"/dri/", "gallium", "mesa", "LLVM", "glapi", "libdrm", "libGLESv2", "libEGL"};

} // namespace

void KeepGraphicsDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string path = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : DriverParts) {
                if (path.find(part) != std::string::npos) {
                    static_cast<std::vector<std::string>*>(found)->push_back(path);
                    break;
                }
            }
            return 0;
        },
        &drivers);
    for (const std::string& path : drivers) {
        // Pinned for the rest of the process; the handle itself is not needed.
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void UseFewRenderingThreads() {
    setenv("LP_NUM_THREADS", "2", 0);
}

// The graphics driver, its compiler and the desktop bus keep allocations until the process ends, which the leak checker
// would otherwise blame on whichever test drew first.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:libglib\n"
           "leak:libSDL2\n"
           "leak:/dri/\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa\n"
           "leak:libglapi\n"
           "leak:libubsan\n"
           "leak:libdbus\n";
}

// Thread-local storage is left out of the search: a driver's dynamic thread-local block can be gone by the time the
// checker walks it at exit, and walking it then crashes the checker. The loader's own blocks, kept only there, are the
// price, and are suppressed above.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}
