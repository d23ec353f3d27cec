#pragma once

#include <filesystem>
#include <string>

/// A fresh, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }
    void Write(const std::filesystem::path& file, std::string_view text) const;
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};
