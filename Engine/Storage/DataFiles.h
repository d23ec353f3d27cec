#pragma once

#include <filesystem>
#include <string_view>

/// Writing the player's files. Missing folders are made; a failure throws.
namespace Engine::DataFiles {

/// The place of a file in the application's data folder. A name that leads out of that folder is an Error.
std::filesystem::path PathOf(std::string_view fileName);

/// Appends to a file in the application's data folder. A name that leads out of that folder is an Error. When the
/// write fails, the file is left as it was before.
void AppendText(std::string_view fileName, std::string_view text);

/// Gives a file new contents in one step that a crash or a power cut cannot split.
void Replace(const std::filesystem::path& file, std::string_view contents);

/// Removes what a Replace of this file that was cut short left behind; the file itself is untouched.
void RemoveUnfinishedReplace(const std::filesystem::path& file);

/// Renames a file to the first free one of "<file>.damaged-1", "<file>.damaged-2", ..., and returns that.
std::filesystem::path SetAside(const std::filesystem::path& file);

} // namespace Engine::DataFiles
