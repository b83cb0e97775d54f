/*
 * Turns an strftime-style format into a date picture. datePictureFromFormat walks the format,
 * keeping punctuation and spaces and dropping literal letters and digits. It hands each '%' to
 * readConversion, which skips flags, width digits and E/O modifiers before conversionPicture maps
 * the conversion to M, d or y letters. limited then cuts the result at a UTF-8 boundary, and
 * localeDatePicture feeds it the locale's D_FMT.
 */
#include "DatePicture.h"

#include "TextBytes.h"

#include <langinfo.h>

#include <utility>

namespace {

enum class Padding { Default, None, Zero };

// One conversion character with its padding -> its picture text; empty for one the picture has no
// letters for.
std::string_view conversionPicture(char conversion, Padding padding)
{
    switch (conversion) {
    case 'd':
        return padding == Padding::None ? "d" : "dd";
    case 'e':
        // %e pads with a space by default, so it becomes a single d unless the 0 flag asks for
        // zeros.
        return padding == Padding::Zero ? "dd" : "d";
    case 'm':
        return padding == Padding::None ? "M" : "MM";
    case 'y':
    case 'g':
        return "yy";
    case 'Y':
    case 'G':
        return "yyyy";
    case 'b':
    case 'h':
        return "MMM";
    case 'B':
        return "MMMM";
    case 'D':
        return "MM/dd/yy";
    case 'F':
        return "yyyy-MM-dd";
    case 'n':
        return "\n";
    case 't':
        return "\t";
    case '%':
        return "%";
    default:
        return {};
    }
}

// format, index just after a '%' -> picture text of the conversion; index moved past it.
std::string_view readConversion(std::string_view format, std::size_t& index)
{
    Padding padding = Padding::Default;
    // Any number of flags may come first, and the last padding flag wins, so "%-0d" gives "dd";
    // '^' and '#' are passed over without effect.
    while (index < format.size() && std::string_view("-_0^#").find(format[index]) != std::string_view::npos) {
        if (format[index] == '-' || format[index] == '_') {
            padding = Padding::None;
        } else if (format[index] == '0') {
            padding = Padding::Zero;
        }
        ++index;
    }
    while (index < format.size() &&
           ((format[index] >= '0' && format[index] <= '9') || format[index] == 'E' || format[index] == 'O')) {
        ++index;
    }
    // A format ending in '%' or in flags with no conversion character adds nothing to the picture.
    if (index == format.size()) {
        return {};
    }
    return conversionPicture(format[index++], padding);
}

// picture -> the picture cut to kDatePictureLimit bytes at a character boundary.
std::string limited(std::string picture)
{
    if (picture.size() <= kDatePictureLimit) {
        return picture;
    }
    std::size_t cut = kDatePictureLimit;
    // Backing off over continuation bytes drops the whole character that the cut would split: a
    // two-byte character at bytes 31 and 32 leaves a 31-byte picture.
    while (cut > 0 && isUtf8Continuation(picture[cut])) {
        --cut;
    }
    picture.resize(cut);
    return picture;
}

} // namespace

std::string datePictureFromFormat(std::string_view format)
{
    std::string picture;
    std::size_t index = 0;
    while (index < format.size()) {
        const char c = format[index++];
        if (c == '%') {
            picture += readConversion(format, index);
        } else if (!isAsciiAlphanumeric(c)) {
            picture += c;
        }
    }
    return limited(std::move(picture));
}

std::string localeDatePicture()
{
    const char* format = nl_langinfo(D_FMT);
    return format == nullptr ? std::string() : datePictureFromFormat(format);
}
