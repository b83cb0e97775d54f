/*
 * Splits command-line text into arguments by the Windows C runtime's quoting rules and lists the
 * ways a whole line can split into program and arguments. splitArguments uses skipBlanks between
 * arguments and readArgument for each one; commandLineReadings chooses each candidate program name
 * and passes the remaining text to splitArguments.
 */
#include "CommandLine.h"

namespace platform {
namespace {

    bool isBlank(char c)
    {
        return c == ' ' || c == '\t';
    }

    size_t skipBlanks(std::string_view text, size_t pos)
    {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        return pos;
    }

    // Reads one argument starting at pos (not a blank); returns the position after it.
    size_t readArgument(std::string_view text, size_t pos, std::string& argument)
    {
        bool quoted = false;
        // Blanks end the argument only outside quotes.
        while (pos < text.size() && (quoted || !isBlank(text[pos]))) {
            size_t backslashes = 0;
            // A run of backslashes is counted first, since its meaning depends on whether a double
            // quote follows it.
            while (pos < text.size() && text[pos] == '\\') {
                ++backslashes;
                ++pos;
            }
            if (pos == text.size() || text[pos] != '"') {
                // Not before a quote, backslashes stay literal; with none, the current character
                // is copied as it is.
                argument.append(backslashes, '\\');
                if (backslashes == 0) argument += text[pos++];
                continue;
            }
            // E.g. three backslashes and a quote give one backslash and a literal quote; two
            // backslashes and a quote give one backslash and switch quoting.
            argument.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                argument += '"';
                ++pos;
            } else if (quoted && pos + 1 < text.size() && text[pos + 1] == '"') {
                argument += '"';
                pos += 2;
            } else {
                quoted = !quoted;
                ++pos;
            }
        }
        return pos;
    }

} // namespace

std::vector<std::string> splitArguments(std::string_view text)
{
    std::vector<std::string> arguments;
    // Blanks between and after arguments are skipped, so trailing blanks add no argument, while ""
    // still gives one empty argument.
    for (size_t pos = skipBlanks(text, 0); pos < text.size(); pos = skipBlanks(text, pos)) {
        std::string argument;
        pos = readArgument(text, pos, argument);
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::vector<CommandLineReading> commandLineReadings(std::string_view line)
{
    const size_t start = skipBlanks(line, 0);
    if (start == line.size()) return {};
    std::vector<CommandLineReading> readings;
    if (line[start] == '"') {
        const size_t close = line.find('"', start + 1);
        // Without a closing quote the program runs to the end of the line and has no arguments.
        const size_t end = close == std::string_view::npos ? line.size() : close;
        const size_t rest = close == std::string_view::npos ? line.size() : close + 1;
        readings.push_back({std::string(line.substr(start + 1, end - start - 1)), splitArguments(line.substr(rest))});
        return readings;
    }
    for (size_t end = start; end <= line.size(); ++end) {
        if (end < line.size() && !isBlank(line[end])) continue;
        // Only ends right after a non-blank count, so a run of blanks gives one reading. E.g. "a b
        // c" gives "a" with [b, c], then "a b" with [c], then "a b  c" with none.
        if (!isBlank(line[end - 1]))
            readings.push_back({std::string(line.substr(start, end - start)), splitArguments(line.substr(end))});
    }
    return readings;
}

} // namespace platform
