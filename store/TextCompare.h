#pragma once

#include <string_view>

// Case-insensitive comparison of names as the data file's character set sees them. Text is
// UTF-8 in memory but holds Windows-1252 characters, so characters are ordered by their
// Windows-1252 code and folded to lower case for ASCII and the Latin letters of that set
// (À-Þ except ×, Š, Œ, Ž, Ÿ). Characters outside Windows-1252 sort after all of them, by code
// point; a byte that is not valid UTF-8 is taken as one character of its own.
class TextCompare {
public:
    // <0, 0 or >0 as `a` sorts before, equal to or after `b`, ignoring case.
    static int compare(std::string_view a, std::string_view b);
    static bool equal(std::string_view a, std::string_view b) { return compare(a, b) == 0; }
    static bool less(std::string_view a, std::string_view b) { return compare(a, b) < 0; }
};
