#pragma once

#include <filesystem>
#include <set>
#include <string>

#include <fmt/format.h>

namespace EntityGenerator {

/// One include line of a generated file.
struct IncludeLine {
    std::string text;
};

/// The text of one generated file, built line by line.
class Code {
public:
    Code& operator()(const IncludeLine& include) {
        _text += include.text + '\n';
        return *this;
    }
    template <class... Args>
    Code& operator()(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(_text), format, std::forward<Args>(args)...);
        _text += '\n';
        return *this;
    }
    Code& Line() {
        _text += '\n';
        return *this;
    }
    Code& Raw(std::string_view text) {
        _text += text;
        return *this;
    }
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

/// The generated tree. A file is written only when its text changed, so that the build recompiles only what did;
/// files left from an earlier run that this one no longer makes are removed.
class Output {
public:
    explicit Output(std::filesystem::path root) : _root(std::move(root)) {}

    void Write(const std::string& relativePath, const Code& code);
    /// Removes the files under the root that this run did not write.
    void RemoveStale() const;

private:
    std::filesystem::path _root;
    std::set<std::filesystem::path> _written;
};

} // namespace EntityGenerator
