/*
 * Reads one value from an INI file. readString loads the whole file into memory on every call,
 * skips a UTF-8 byte order mark and walks it line by line, trimming each line and tracking whether
 * it lies inside the wanted section. The first matching key there gives the value, trimmed and
 * unquoted; the three-argument form only adds a default.
 */
#include "Profile.h"

#include "ConfigFiles.h"
#include "TextBytes.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace platform {
namespace {

    // The blanks around names and values of a line (its line feed is already gone).
    constexpr std::string_view kLineBlanks = " \t\r";

    std::string_view trim(std::string_view text)
    {
        return trimmed(text, kLineBlanks);
    }

    std::string_view unquote(std::string_view value)
    {
        // A value needs at least two characters and the same quote at both ends: 'abc' gives abc,
        // while "abc' and a lone " stay as they are.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            return value.substr(1, value.size() - 2);
        return value;
    }

    // "[ Name ]" -> "Name"; nothing for a line that is not a section line.
    std::optional<std::string_view> sectionName(std::string_view line)
    {
        // The line is already trimmed, so blanks before '[' are allowed; anything after ']' is
        // ignored.
        if (!line.starts_with('[')) return std::nullopt;
        const size_t close = line.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        return trim(line.substr(1, close - 1));
    }

} // namespace

Profile::Profile(std::string filePath) : filePath_(std::move(filePath))
{
}

std::string Profile::winIniPath()
{
    return configFilePath("ALMANORA_WININI", "win.ini");
}

std::optional<std::string> Profile::readString(std::string_view section, std::string_view key) const
{
    std::ifstream file(filePath_, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    std::string_view text = contents.view();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    bool inSection = false;
    bool sectionSeen = false;
    while (!text.empty()) {
        // A last line without a line feed is still read, and a carriage return before the line
        // feed is removed by the trim.
        const size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (const std::optional<std::string_view> name = sectionName(line)) {
            // Only the first section of a name counts, as with the Windows functions.
            inSection = !sectionSeen && equalIgnoringAsciiCase(*name, trim(section));
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection || line.starts_with(';')) continue;
        const size_t equals = line.find('=');
        // Lines before any section and lines without '=' never match; the first matching key
        // returns at once.
        if (equals != std::string_view::npos && equalIgnoringAsciiCase(trim(line.substr(0, equals)), trim(key)))
            return std::string(unquote(trim(line.substr(equals + 1))));
    }
    return std::nullopt;
}

std::string Profile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    // The default replaces only a missing value; a key present with an empty value gives the empty
    // string.
    return readString(section, key).value_or(std::string(defaultValue));
}

} // namespace platform
