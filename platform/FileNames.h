#pragma once

// File names and folder paths as the program uses them: names compare ignoring case, as they
// did where the data files come from, and a trailing "\" on a folder counts as a separator.

#include <optional>
#include <string>

namespace platform {

// folder, file name -> the path of the folder's entry called name, preferring an entry that
// matches exactly and otherwise one whose name differs only in ASCII case (the smallest such
// name when there are several); nothing when there is none, the name is empty or holds a "/",
// or the folder cannot be read.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name);

// folder (with or without a trailing "/" or "\"), name -> folder + "/" + name; an empty folder
// gives name alone.
std::string joinPath(const std::string& folder, const std::string& name);

// any path -> the part before its last "/" or "\" ("/" for a path directly under the root); an
// empty string when the path holds no separator.
std::string folderOf(const std::string& path);

// The folder holding the running program's file; an empty string when the system cannot say.
std::string runningProgramFolder();

} // namespace platform
