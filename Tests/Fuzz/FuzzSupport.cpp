/*
 * Stops the run when a fuzz target misbehaves, and stands in front of the C library's file-opening
 * calls to see which paths a target reaches. The hooks at the end hand each name to CheckOpen
 * before they forward the call to the next definition in load order. CheckOpen resolves the path,
 * compares it with the folders that WatchOpens stored, and ends in Fault when it lies in none of
 * them. Fault and UnclearBecause both read the input last given to RunningInput, so a target sets
 * that first. The watch is one state for the whole process.
 */
#include "Tests/Fuzz/FuzzSupport.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace Fuzz {
namespace {

// The mutex guards the list alone. The flag is atomic so that an open made while the watch is off
// takes no lock.
struct OpenWatch {
    std::mutex mutex;
    std::vector<std::filesystem::path> allowed;
    std::atomic<bool> isOn = false;
};

// Built on first use, so that an open made while other files' globals are still being constructed
// finds a finished watch that is off.
OpenWatch& Watch() {
    static OpenWatch watch;
    return watch;
}

/// Resolving a path may itself open files; those are the watch's own and not looked at.
thread_local bool isChecking = false;

std::string_view runningInput;

// Compares whole path components: /tmp/Content holds /tmp/Content/a.json but not
// /tmp/ContentOld/a.json. The folder itself counts as inside. Both paths must be resolved
// beforehand, since ".." is compared like any other name.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

void CheckOpen(int folder, const char* name) {
    OpenWatch& watch = Watch();
    if (!watch.isOn || isChecking || !name) {
        return;
    }
    // The fuzzer saves the input that faulted while that input still runs.
    const std::string fileName = std::filesystem::path(name).filename().native();
    for (const std::string_view saved : {"crash-", "timeout-", "oom-", "leak-", "slow-unit-"}) {
        if (fileName.starts_with(saved)) {
            return;
        }
    }
    // Until the reset below, opens made on this thread return at the first test, which keeps
    // CheckOpen from calling itself without end. Other threads stay watched.
    isChecking = true;
    std::filesystem::path path(name);
    if (path.is_relative() && folder != AT_FDCWD) {
        std::error_code ignored;
        // With descriptor 5 open on /tmp/x, the name a.json becomes /tmp/x/a.json. If the link
        // can't be read, the result is empty and the name stays relative to the working directory.
        path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", folder), ignored) / path;
    }
    std::error_code ignored;
    // Follows links in the part of the path that exists and normalises the rest, so a file about
    // to be created resolves too, and a link is judged by where it leads.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ignored);
    bool isAllowed = false;
    {
        const std::lock_guard lock(watch.mutex);
        for (const std::filesystem::path& allowed : watch.allowed) {
            isAllowed = isAllowed || IsInside(resolved, allowed);
        }
    }
    // Text is drawn in the system's fonts, which fontconfig finds through its own files.
    for (const char* system : {"/dev", "/proc", "/sys", "/etc/fonts", "/usr/share/fonts", "/usr/share/fontconfig",
                               "/var/cache/fontconfig"}) {
        isAllowed = isAllowed || IsInside(resolved, system);
    }
    const char* home = std::getenv("HOME");
    isAllowed = isAllowed || (home && IsInside(resolved, std::filesystem::path(home) / ".cache/fontconfig"));
    isChecking = false;
    if (!isAllowed) {
        Fault(fmt::format("a file outside the allowed folders was opened: {} ({})", name, resolved.string()));
    }
}

template <class Function>
Function Next(const char* name) {
    // RTLD_NEXT skips this program's own definition; an ordinary lookup could find the hook itself
    // and recurse.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list& arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

void Fault(std::string_view what) {
    // Off first, so that nothing opened while printing or aborting leads back here through
    // CheckOpen.
    StopWatchingOpens();
    const std::string_view input = runningInput;
    std::fprintf(stderr, "\nFUZZ FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!input.empty()) {
        // A view need not end in a NUL, so its length goes along as the precision. At most 2000
        // bytes are printed, while the count before them is the full size.
        std::fprintf(stderr, "input (%zu bytes): %.*s\n", input.size(),
                     static_cast<int>(std::min<size_t>(input.size(), 2000)), input.data());
    }
    std::fflush(stderr);
    std::abort();
}

void Note(std::string_view line) {
    static const bool isVerbose = std::getenv("PLONKY_FUZZ_VERBOSE") != nullptr;
    if (isVerbose) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void RunningInput(std::string_view input) {
    runningInput = input;
}

void WatchOpens(std::vector<std::filesystem::path> allowedFolders) {
    for (std::filesystem::path& folder : allowedFolders) {
        // Opened paths are compared after links are resolved, so a folder reached through a link
        // would never match unless it is resolved as well.
        folder = std::filesystem::weakly_canonical(std::filesystem::absolute(folder));
    }
    OpenWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    watch.allowed = std::move(allowedFolders);
    // CheckOpen reads the flag before it takes the lock, so the flag goes on only once the new
    // list is in place.
    watch.isOn = true;
}

void StopWatchingOpens() {
    Watch().isOn = false;
}

std::string UnclearBecause(std::string_view message) {
    const std::string_view input = runningInput;
    // What() texts of the standard library and the JSON parser: they say nothing of the file or what was expected.
    static constexpr std::array StandardTexts{
        "stoi",
        "stol",
        "stoul",
        "stof",
        "stod",
        "bad variant",
        "bad_variant",
        "bad optional",
        "bad_function_call",
        "std::bad_",
        "vector::",
        "basic_string",
        "map::at",
        "[json.exception",
        "filesystem error",
        "out_of_range",
        "invalid_argument",
        "std::exception",
        "Unknown exception",
    };
    if (message.empty()) {
        return "the message is empty";
    }
    const auto isLetter = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; };
    for (const std::string_view text : StandardTexts) {
        if (input.find(text) != input.npos) {
            continue; // quoted from the input
        }
        // Only whole words, since "stoi" also stands inside words that a player typed.
        for (size_t at = message.find(text); at != message.npos; at = message.find(text, at + 1)) {
            // In "bad stoic" the text "stoi" is found at 4 and ends at 8, where a "c" follows, so
            // the search goes on from 5. In "stoi" alone it ends at the message's size and counts.
            const size_t end = at + text.size();
            if ((at == 0 || !isLetter(message[at - 1])) && (end == message.size() || !isLetter(message[end]))) {
                return fmt::format("it is a text of the standard library (\"{}\")", text);
            }
        }
    }
    return {};
}

ScratchFolder::ScratchFolder(std::string_view purpose) {
    // mkdtemp overwrites the six X in place, which is why the pattern is a string that can be
    // changed.
    std::string pattern = (std::filesystem::temp_directory_path() / fmt::format("plonky-{}-XXXXXX", purpose)).string();
    if (!mkdtemp(pattern.data())) {
        Fault("could not make the temporary folder " + pattern);
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code the removal reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// Missing parent folders are made, and truncation keeps the tail of a longer earlier input from
// surviving.
void ScratchFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    const std::filesystem::path path = _path / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), std::ssize(bytes));
    if (!stream) {
        Fault("could not write the input to " + path.string());
    }
}

void ScratchFolder::Empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(_path)) {
        std::filesystem::remove_all(entry.path());
    }
}

std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace Fuzz

// Every way a program here opens a file goes through one of these, so a path that leaves its folder is seen.
extern "C" {

int open(const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = Fuzz::ModeOf(flags, arguments);
    va_end(arguments);
    Fuzz::CheckOpen(AT_FDCWD, name);
    static const auto next = Fuzz::Next<int (*)(const char*, int, ...)>("open");
    return next(name, flags, mode);
}

int open64(const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = Fuzz::ModeOf(flags, arguments);
    va_end(arguments);
    Fuzz::CheckOpen(AT_FDCWD, name);
    static const auto next = Fuzz::Next<int (*)(const char*, int, ...)>("open64");
    return next(name, flags, mode);
}

// A relative name starts from the folder's descriptor here, so the check needs it too.
int openat(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = Fuzz::ModeOf(flags, arguments);
    va_end(arguments);
    Fuzz::CheckOpen(folder, name);
    static const auto next = Fuzz::Next<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, name, flags, mode);
}

int openat64(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = Fuzz::ModeOf(flags, arguments);
    va_end(arguments);
    Fuzz::CheckOpen(folder, name);
    static const auto next = Fuzz::Next<int (*)(int, const char*, int, ...)>("openat64");
    return next(folder, name, flags, mode);
}

// Hooked separately, because the C library's fopen opens the file internally without passing
// through the open above.
FILE* fopen(const char* name, const char* mode) {
    Fuzz::CheckOpen(AT_FDCWD, name);
    static const auto next = Fuzz::Next<FILE* (*)(const char*, const char*)>("fopen");
    return next(name, mode);
}

FILE* fopen64(const char* name, const char* mode) {
    Fuzz::CheckOpen(AT_FDCWD, name);
    static const auto next = Fuzz::Next<FILE* (*)(const char*, const char*)>("fopen64");
    return next(name, mode);
}

} // extern "C"
