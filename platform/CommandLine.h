#pragma once

// Command lines as the programs of the system build them: one text, the program first, never
// quoted by its builders. They are read the way Windows reads them, so that a program path with
// blanks still starts the program the builder meant.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments after the program name, split by the C runtime's rules: blanks and tabs
// separate; double quotes group and may start or end inside an argument; inside quotes a pair
// of double quotes is one literal quote; backslashes are literal unless they come before a
// double quote, where each pair gives one backslash and an odd one makes the quote literal.
std::vector<std::string> splitArguments(std::string_view text);

// One way of reading a command line: the program and its arguments.
struct CommandLineReading {
    std::string program;
    std::vector<std::string> arguments;

    bool operator==(const CommandLineReading&) const = default;
};

// The readings of a command line in the order a program start tries them. A quoted program
// name (up to the closing quote, or the end) gives one reading. An unquoted one may hold
// blanks: the text up to the first blank is tried first, then up to each later blank, then the
// whole line, each with the rest split into arguments. Nothing for an empty or blank line.
std::vector<CommandLineReading> commandLineReadings(std::string_view line);

} // namespace platform
