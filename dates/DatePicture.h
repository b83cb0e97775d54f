#pragma once

// The user's short-date picture: the locale's date format written with the letters M (month),
// d (day) and y (year) and the characters between them, e.g. "MM/dd/yy" or "dd.MM.yyyy".

#include <cstddef>
#include <string>
#include <string_view>

// A picture is cut to this many bytes, never inside a UTF-8 sequence.
inline constexpr std::size_t kDatePictureLimit = 32;

// strftime-style date format -> picture of at most kDatePictureLimit bytes. Month, day and year
// conversions become letters (%m MM, %d dd, %e d, %y yy, %Y yyyy, %b MMM, %B MMMM, %D and %F their
// expansions; the flags - and _ drop the padding, 0 adds it); other conversions and literal
// letters and digits are left out, since they would read as picture letters; every other
// character is kept.
std::string datePictureFromFormat(std::string_view format);

// The picture of the current LC_TIME locale's date format (the program sets the locale); empty
// when the locale gives no format.
std::string localeDatePicture();
