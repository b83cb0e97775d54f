#pragma once

// INI files read by the rules of the Windows profile functions: "[Section]" lines and
// "Key=Value" lines, section and key names compared ignoring ASCII case and the spaces around
// them, the first of several equal names winning, a value's surrounding spaces and one pair of
// matching quotes removed. Lines before the first section, comment lines (";") and lines
// without "=" are skipped. The file is read afresh by every call.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Profile {
public:
    explicit Profile(std::string filePath);

    // The system's WIN.INI: $ALMANORA_WININI, else win.ini in the folder "almanora" of
    // $XDG_CONFIG_HOME (default ~/.config).
    static std::string winIniPath();

    const std::string& filePath() const { return filePath_; }

    // The value of key in section; nothing when the file, the section or the key is missing.
    std::optional<std::string> readString(std::string_view section, std::string_view key) const;
    // The same with defaultValue for a missing one.
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

private:
    std::string filePath_;
};

} // namespace platform
