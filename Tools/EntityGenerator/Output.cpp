/*
 * Writes generated files under one root and deletes the leftovers of earlier runs. Write records
 * each path it is given, whether or not the file needs rewriting, and RemoveStale deletes the
 * regular files whose paths were not recorded, so it belongs after the last Write.
 */
#include "Tools/EntityGenerator/Output.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace EntityGenerator {

void Output::Write(const std::string& relativePath, const Code& code) {
    const std::filesystem::path path = _root / relativePath;
    // Recorded before the early return below; otherwise an unchanged file would be removed as
    // stale.
    _written.insert(path.lexically_normal());
    {
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            std::stringstream text;
            text << existing.rdbuf();
            if (text.str() == code.text()) {
                return;
            }
        }
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << code.text();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void Output::RemoveStale() const {
    if (!std::filesystem::exists(_root)) {
        return;
    }
    // Paths are collected first so that the directory is not changed while it is being walked.
    std::vector<std::filesystem::path> stale;
    for (const auto& item : std::filesystem::recursive_directory_iterator(_root)) {
        if (item.is_regular_file() && !_written.contains(item.path().lexically_normal())) {
            stale.push_back(item.path());
        }
    }
    for (const std::filesystem::path& path : stale) {
        std::filesystem::remove(path);
    }
}

} // namespace EntityGenerator
