#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What the fuzz targets share: a fault that stops the run, the watch on opened files, and what a clear message is.
namespace Fuzz {

/// Prints what went wrong and the input being run, then aborts, which the fuzzer records as a crash.
[[noreturn]] void Fault(std::string_view what);

/// The input that a fault is reported with; it must outlive the run of that input.
void RunningInput(std::string_view input);

/// Prints a line when PLONKY_FUZZ_VERBOSE is set, such as the error that an input ended in.
void Note(std::string_view line);

/// While watching, opening any file outside these folders is a fault. Paths are compared after resolving links.
void WatchOpens(std::vector<std::filesystem::path> allowedFolders);
void StopWatchingOpens();

/// Empty when the message says what went wrong in words of this program; otherwise why it does not.
/// Texts of the standard library and of the JSON parser, such as "stoi" or "bad variant access", are not clear,
/// unless the running input holds them, for a message may quote it.
std::string UnclearBecause(std::string_view message);

/// A fresh folder below the system's temporary one, removed with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view purpose);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return _path; }
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
    /// Removes everything inside, keeping the folder.
    void Empty() const;

private:
    std::filesystem::path _path;
};

std::string_view AsText(const uint8_t* data, size_t size);

} // namespace Fuzz
