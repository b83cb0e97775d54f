/*
 * Turns the registry file's text into an ordered list of keys, each holding its values in order,
 * and turns that list back into text. parse reads key lines such as "[A\B]" and value lines,
 * adding each key with its parents through addKey and storing values through setValue. It clears
 * readWhole_ when a line after the first key line cannot be read, or when there is text but no key
 * line at all. format writes the keys in stored order, each followed by its values and a blank
 * line, quoting names and texts the way parseQuoted reads them. Keys and value names are matched
 * ignoring ASCII case, by a linear scan.
 */
#include "RegistryDocument.h"

#include "TextBytes.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

    bool samePath(const RegistryKeyPath& a, const RegistryKeyPath& b)
    {
        // std::ranges::equal also compares lengths, so {"A"} does not match {"A", "B"}.
        return std::ranges::equal(
            a, b, [](const std::string& x, const std::string& y) { return equalIgnoringAsciiCase(x, y); });
    }

    // The blanks at the end of a line (its line feed is already gone).
    constexpr std::string_view kLineBlanks = " \t\r";

    std::string_view trimEnd(std::string_view text)
    {
        return trimmedEnd(text, kLineBlanks);
    }

    // "[A\B\C]" -> {"A", "B", "C"}; nothing when a level is empty.
    std::optional<RegistryKeyPath> parseKeyLine(std::string_view line)
    {
        line = trimEnd(line);
        // The caller has checked the '['. At least one character must sit between the brackets,
        // and blanks after ']' are allowed.
        if (line.size() < 3 || line.back() != ']') return std::nullopt;
        const std::string_view inside = line.substr(1, line.size() - 2);
        RegistryKeyPath path;
        size_t start = 0;
        for (;;) {
            const size_t cut = inside.find('\\', start);
            // With cut at npos the length is npos, meaning the rest of the text. "A\B" gives "A"
            // and "B"; a doubled or trailing backslash yields an empty level, which makes the
            // whole line invalid.
            const std::string_view level = inside.substr(start, cut == std::string_view::npos ? cut : cut - start);
            if (!RegistryDocument::isValidKeyLevel(level)) return std::nullopt;
            path.emplace_back(level);
            if (cut == std::string_view::npos) return path;
            start = cut + 1;
        }
    }

    // A quoted text at line[pos] with "\\" and "\"" escaped; pos moves past the closing quote.
    std::optional<std::string> parseQuoted(std::string_view line, size_t& pos)
    {
        if (pos >= line.size() || line[pos] != '"') return std::nullopt;
        std::string text;
        for (size_t i = pos + 1; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                pos = i + 1;
                return text;
            }
            if (c == '\\') {
                if (i + 1 >= line.size() || (line[i + 1] != '\\' && line[i + 1] != '"')) return std::nullopt;
                text += line[++i];
                continue;
            }
            text += c;
        }
        // No closing quote was found.
        return std::nullopt;
    }

    std::optional<uint32_t> parseDword(std::string_view digits)
    {
        // At most eight hex digits fit in 32 bits, so the sum cannot overflow: "0000002a" gives 42
        // and "ffffffff" gives 4294967295.
        if (digits.empty() || digits.size() > 8) return std::nullopt;
        uint32_t number = 0;
        for (const char c : digits) {
            uint32_t digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
            number = number * 16 + digit;
        }
        return number;
    }

    // "Name"=dword:0000002a, "Name"="text" or @="text"; nothing for anything else.
    std::optional<RegistryValue> parseValueLine(std::string_view line)
    {
        line = trimEnd(line);
        RegistryValue value;
        size_t pos = 0;
        // '@' stands for the value with the empty name.
        if (line.starts_with('@')) {
            pos = 1;
        } else {
            std::optional<std::string> name = parseQuoted(line, pos);
            if (!name) return std::nullopt;
            value.name = std::move(*name);
        }
        // No blanks are allowed around '='.
        if (pos >= line.size() || line[pos] != '=') return std::nullopt;
        const std::string_view data = line.substr(pos + 1);
        constexpr std::string_view dwordPrefix = "dword:";
        if (data.starts_with(dwordPrefix)) {
            const std::optional<uint32_t> number = parseDword(data.substr(dwordPrefix.size()));
            if (!number) return std::nullopt;
            value.type = RegistryValueType::Dword;
            value.number = *number;
            return value;
        }
        size_t textPos = 0;
        std::optional<std::string> text = parseQuoted(data, textPos);
        // Nothing may follow the closing quote; trailing blanks were already removed by trimEnd.
        if (!text || textPos != data.size()) return std::nullopt;
        value.text = std::move(*text);
        return value;
    }

    std::string quoted(std::string_view text)
    {
        std::string out = "\"";
        for (const char c : text) {
            // Escapes exactly what parseQuoted unescapes, so formatted text reads back unchanged.
            if (c == '\\' || c == '"') out += '\\';
            out += c;
        }
        return out + '"';
    }

    std::string formatValue(const RegistryValue& value)
    {
        // An empty name is written as @, matching parseValueLine.
        std::string line = value.name.empty() ? "@" : quoted(value.name);
        line += '=';
        if (value.type == RegistryValueType::Dword) {
            char digits[16];
            // Sixteen bytes hold "dword:", eight digits and the NUL; 42 becomes dword:0000002a.
            std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(value.number));
            line += digits;
        } else {
            line += quoted(value.text);
        }
        return line;
    }

} // namespace

RegistryDocument RegistryDocument::parse(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    RegistryDocument document;
    std::optional<RegistryKeyPath> current; // the key the value lines belong to
    bool keySeen = false;
    bool anyText = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines always count as read.
        bool read = trimEnd(line).empty();
        if (line.starts_with('[')) {
            // An invalid key line clears current, so the value lines under it are not attached to
            // the previous key and count as unread.
            current = parseKeyLine(line);
            // addKey also adds missing parents, and a key line seen twice merges into one key.
            if (current) document.addKey(*current);
            read = current.has_value();
            keySeen = true;
        } else if (current && (line.starts_with('"') || line.starts_with('@'))) {
            const std::optional<RegistryValue> value = parseValueLine(line);
            // A name seen twice in one key keeps the later value at the earlier position.
            if (value) document.setValue(*current, *value);
            read = value.has_value();
        }
        anyText = anyText || !trimEnd(line).empty();
        // Only lines from the first key line on can clear readWhole_. Non-blank lines before it
        // are dropped without clearing it, unless no key line follows at all.
        if (keySeen && !read) document.readWhole_ = false;
    }
    if (anyText && !keySeen) document.readWhole_ = false;
    return document;
}

std::string RegistryDocument::format() const
{
    std::string text;
    for (const Key& key : keys_) {
        text += '[';
        for (size_t i = 0; i < key.path.size(); ++i) {
            // isValidKeyLevel forbids backslashes in levels, so joining them needs no escaping.
            if (i > 0) text += '\\';
            text += key.path[i];
        }
        text += "]\n";
        for (const RegistryValue& value : key.values) text += formatValue(value) + '\n';
        text += '\n';
    }
    return text;
}

const RegistryDocument::Key* RegistryDocument::findKey(const RegistryKeyPath& path) const
{
    const auto found = std::ranges::find_if(keys_, [&](const Key& key) { return samePath(key.path, path); });
    return found == keys_.end() ? nullptr : &*found;
}

RegistryDocument::Key* RegistryDocument::findKeyToChange(const RegistryKeyPath& path)
{
    // This object is non-const here, so the key found through the const lookup may be changed.
    return const_cast<Key*>(std::as_const(*this).findKey(path));
}

bool RegistryDocument::addKey(const RegistryKeyPath& path)
{
    bool added = false;
    // Every missing prefix is added: {"A", "B"} in an empty document adds {"A"} and {"A", "B"} and
    // returns true, while a second call returns false. An empty path adds nothing.
    for (size_t depth = 1; depth <= path.size(); ++depth) {
        const RegistryKeyPath level(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth));
        if (findKey(level) == nullptr) {
            keys_.push_back({level, {}});
            added = true;
        }
    }
    return added;
}

bool RegistryDocument::setValue(const RegistryKeyPath& path, const RegistryValue& value)
{
    Key* key = findKeyToChange(path);
    if (key == nullptr) return false;
    const auto found = std::ranges::find_if(
        key->values, [&](const RegistryValue& existing) { return equalIgnoringAsciiCase(existing.name, value.name); });
    // Replacing in place keeps the position where the value was first written, which valueAt's
    // order depends on.
    if (found == key->values.end())
        key->values.push_back(value);
    else
        *found = value;
    return true;
}

bool RegistryDocument::isValidKeyLevel(std::string_view level)
{
    return !level.empty() && level.find('\\') == std::string_view::npos && isValidText(level);
}

bool RegistryDocument::isValidText(std::string_view text)
{
    // The explicit length of 3 keeps the NUL; the literal on its own would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace platform
