/*
 * Reads and rewrites an XDG autostart desktop file line by line. isOn counts the entry as on when
 * the file exists and no line starting "Hidden=" contains "true". setOn rebuilds the text from
 * every other line, adds the hidden line when turning off, or writes a fresh entry when there is
 * none, and then replaces the file through platform::AtomicFile.
 */
#include "CAutostartEntry.h"

#include "platform/AtomicFile.h"
#include "platform/ConfigFiles.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr char kHiddenLine[] = "Hidden=true";

std::vector<std::string> linesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    // A missing or unreadable file gives an empty vector, because the first getline fails.
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

bool isHiddenLine(const std::string& line)
{
    // rfind at position 0 only tests the prefix, so "Hidden=true" matches and "NoHidden=true" does
    // not.
    return line.rfind("Hidden=", 0) == 0 && line.find("true") != std::string::npos;
}

std::string newEntry(const std::string& program)
{
    return "[Desktop Entry]\nType=Application\nName=Almanora Reminders\n"
           "Comment=Shows the day's reminders when you log on and at the time you choose\n"
           "Exec=" +
           program + "\nIcon=appointment-soon\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

} // namespace

CAutostartEntry::CAutostartEntry(std::string path) : path_(std::move(path))
{
}

std::string CAutostartEntry::defaultPath()
{
    return platform::configHome() + "/autostart/" + kFileName;
}

bool CAutostartEntry::isOn() const
{
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) return false;
    for (const std::string& line : linesOf(path_))
        if (isHiddenLine(line)) return false;
    return true;
}

bool CAutostartEntry::setOn(bool on, const std::string& program) const
{
    std::error_code ignored;
    const bool exists = std::filesystem::exists(path_, ignored);
    // A missing entry is already off, so true is returned and nothing is created.
    if (!exists && !on) return true;
    std::string text;
    if (!exists) {
        text = newEntry(program);
    } else {
        for (const std::string& line : linesOf(path_))
            if (!isHiddenLine(line)) text += line + "\n";
        if (!on) text += std::string(kHiddenLine) + "\n";
    }
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    platform::AtomicFile file(path_);
    // The && stops at the first nonzero step, so a failed create writes nothing.
    return file.create() == 0 && file.write(text.data(), text.size()) == 0 && file.commit() == 0;
}
