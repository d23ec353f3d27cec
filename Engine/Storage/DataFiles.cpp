/*
 * Writes files through raw descriptors, with a failed step thrown as an Error that names the path
 * and the reason. Replace writes a temporary sibling, syncs it, renames it over the target and
 * then syncs the folder; RemoveUnfinishedReplace deletes the sibling that an interruption leaves.
 * AppendText writes in place instead, and cuts the file back to its earlier size when a write
 * fails.
 */
#include "Engine/Storage/DataFiles.h"

#include "Engine/Core/Error.h"
#include "Engine/Host/Application.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::DataFiles {
namespace {

/// A file descriptor, since streams can neither sync nor say why they failed.
class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        // Throwing here skips the destructor, so close() never gets a negative descriptor.
        if (_descriptor < 0) {
            Fail("open");
        }
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    void Write(std::string_view bytes) const {
        // write() may take only part: of 10 bytes it may accept 4, and the next round offers the
        // other 6. An interrupted call is simply repeated.
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (written >= 0) {
                bytes.remove_prefix(static_cast<size_t>(written));
            } else if (errno != EINTR) {
                Fail("write");
            }
        }
    }

    /// Cuts the file back to `size` bytes; false when even that fails.
    bool Truncate(off_t size) const { return ftruncate(_descriptor, size) == 0; }

    off_t Size() const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0) {
            Fail("measure");
        }
        return status.st_size;
    }

    void Sync() const {
        // EINVAL: this file system has nothing to sync.
        if (fsync(_descriptor) != 0 && errno != EINVAL) {
            Fail("sync");
        }
    }

private:
    [[noreturn]] void Fail(std::string_view action) const {
        // Read first, because building the message may change errno.
        const char* reason = std::strerror(errno);
        throw Error("Could not {} {}: {}.", action, _path.string(), reason);
    }

    // Must stay above _descriptor: members are initialised in this order, and open() reads _path.
    std::filesystem::path _path;
    int _descriptor;
};

std::filesystem::path TemporaryOf(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

std::filesystem::path MakeFolderOf(const std::filesystem::path& file) {
    // Made absolute, since a bare file name has an empty parent path, which can be neither created
    // nor opened.
    std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

std::filesystem::path PathOf(std::string_view fileName) {
    // Normalised first, so that "a/../b" counts as "b", while "a/../../b" becomes "../b" and is
    // refused.
    const std::filesystem::path name = std::filesystem::path(fileName).lexically_normal();
    if (name.empty() || name.is_absolute() || *name.begin() == "..") {
        throw Error("Expected the name of a file inside the data folder, found \"{}\".", fileName);
    }
    return Application::current().host().dataFolder() / name;
}

void AppendText(std::string_view fileName, std::string_view text) {
    const std::filesystem::path file = PathOf(fileName);
    MakeFolderOf(file);
    const OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND);
    const off_t before = output.Size();
    try {
        output.Write(text);
    } catch (const std::exception&) {
        // A full disk may take part of the text; the next append must not run on from a torn end.
        output.Truncate(before);
        throw;
    }
}

void Replace(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path folder = MakeFolderOf(file);
    const std::filesystem::path temporary = TemporaryOf(file);
    try {
        const OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(contents);
        // Must come before the rename, or a power cut could leave the final name on contents that
        // never reached the disk.
        output.Sync();
    } catch (const std::exception&) {
        // A half-written copy on a full disk would only take room that the next try needs.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // Both names are in one folder, so the rename swaps the file in a single step and readers see
    // the old contents or the new.
    std::filesystem::rename(temporary, file);
    // Makes the rename itself durable. If this throws, the new contents are already in place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void RemoveUnfinishedReplace(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(TemporaryOf(file), ignored);
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        // A rename would silently replace an existing file, so taken numbers are passed over: with
        // 1 and 2 present, this one becomes 3.
        if (!std::filesystem::exists(aside)) {
            std::filesystem::rename(file, aside);
            return aside;
        }
    }
}

} // namespace Engine::DataFiles
