/*
 * Makes a uniquely named folder under the system's temporary directory, works on files by path
 * relative to it, and deletes the tree at the end.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "plonky-test-XXXXXX";
    // mkdtemp fills in the X's within pattern's own buffer, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Could not make a temporary folder.");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    std::ifstream stream(_path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}
