/*
 * Builds and takes apart paths, treating "/" and "\" both as separators, and looks up a folder
 * entry whose name may differ in ASCII case.
 */
#include "FileNames.h"

#include "TextBytes.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

    bool isSeparator(char c)
    {
        return c == '/' || c == '\\';
    }

} // namespace

std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name)
{
    // Only a single name inside folder is looked up.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    std::optional<std::string> best;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string entryName = entry->path().filename().string();
        // An exact match returns at once, whatever other entries follow.
        if (entryName == name) return joinPath(folder, name);
        // The byte-wise smallest match wins, so the result does not depend on directory order;
        // e.g. "Plan.TXT" beats "plan.txt".
        if (equalIgnoringAsciiCase(entryName, name) && (!best || entryName < *best)) best = std::move(entryName);
    }
    if (!best) return std::nullopt;
    return joinPath(folder, *best);
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    std::string path = folder;
    if (isSeparator(path.back()))
        path.back() = '/';
    else
        path += '/';
    return path + name;
}

std::string folderOf(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return {};
    // E.g. "/etc" gives "/".
    if (cut == 0) return path.substr(0, 1);
    return path.substr(0, cut);
}

std::string runningProgramFolder()
{
    std::error_code error;
    // On Linux this link names the running program's file; when it cannot be read the result is
    // empty.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return folderOf(program.string());
}

} // namespace platform
