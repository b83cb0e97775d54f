/*
 * Encodes and decodes the tab-separated text lines of the window protocol and the names of the
 * socket files. A request line starts with a kind word from kKindNames, then the window id, then,
 * for a post, the escaped message; a list entry line is id, class and title. Text fields are cut
 * to kMaxFieldBytes and escaped so that they hold no tab or line break, which lets splitFields
 * split at every tab.
 */
#include "WindowProtocol.h"

#include "TextBytes.h"

#include <charconv>
#include <vector>

namespace platform::windowprotocol {
namespace {

    constexpr std::string_view kSocketSuffix = ".windows";

    struct KindName {
        RequestKind kind;
        std::string_view name;
    };

    // The words on the wire for each kind; encodeRequest and decodeRequest both search this table.
    constexpr KindName kKindNames[] = {
        {RequestKind::List, "list"},        {RequestKind::ShowMaximized, "maximize"},
        {RequestKind::Restore, "restore"},  {RequestKind::BringToFront, "front"},
        {RequestKind::PostMessage, "post"},
    };

    // text cut to at most kMaxFieldBytes without splitting a UTF-8 sequence.
    std::string_view cutField(std::string_view text)
    {
        return utf8PrefixOfBytes(text, kMaxFieldBytes);
    }

    std::string escape(std::string_view text)
    {
        std::string escaped;
        // Escaping only lengthens the text, so this reserve is a lower bound.
        escaped.reserve(text.size());
        for (const char c : text) {
            switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            // All other bytes, other control characters included, pass unchanged.
            default:
                escaped += c;
                break;
            }
        }
        return escaped;
    }

    std::optional<std::string> unescape(std::string_view text)
    {
        std::string plain;
        plain.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') {
                plain += text[i];
                continue;
            }
            // A backslash at the very end has nothing to escape and fails the field.
            if (++i == text.size()) return std::nullopt;
            switch (text[i]) {
            case '\\':
                plain += '\\';
                break;
            case 't':
                plain += '\t';
                break;
            case 'n':
                plain += '\n';
                break;
            case 'r':
                plain += '\r';
                break;
            default:
                // Unknown escapes fail too, e.g. a backslash before x, so only what escape writes
                // decodes.
                return std::nullopt;
            }
        }
        return plain;
    }

    std::vector<std::string_view> splitFields(std::string_view line)
    {
        std::vector<std::string_view> fields;
        size_t start = 0;
        // Every tab ends a field, so n tabs give n+1 fields and an empty line gives one empty
        // field; fields.front() is therefore always there.
        for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        fields.push_back(line.substr(start));
        return fields;
    }

    // Decimal digits only, no sign, no leading blanks, within the type.
    template <typename Number>
    std::optional<Number> parseNumber(std::string_view text)
    {
        Number number{};
        // from_chars would take a leading minus for signed types; checking the first character
        // refuses it.
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Overflow reports an error and trailing text leaves end short, so "12x" or a number too
        // large for the type fails.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return number;
    }

} // namespace

std::string socketPath(const std::string& folder, pid_t pid)
{
    return folder + "/" + std::to_string(pid) + std::string(kSocketSuffix);
}

std::optional<pid_t> pidOfSocketName(std::string_view fileName)
{
    if (!fileName.ends_with(kSocketSuffix)) return std::nullopt;
    // Example: "4711.windows" gives 4711; ".windows", "-3.windows" and "0.windows" give nothing.
    const std::optional<pid_t> pid = parseNumber<pid_t>(fileName.substr(0, fileName.size() - kSocketSuffix.size()));
    if (!pid || *pid <= 0) return std::nullopt;
    return pid;
}

std::string encodeRequest(const Request& request)
{
    std::string line;
    for (const KindName& kindName : kKindNames) {
        if (kindName.kind == request.kind) line = kindName.name;
    }
    // A list request is the kind word alone.
    if (request.kind == RequestKind::List) return line;
    line += '\t' + std::to_string(request.window);
    // The message is cut before escaping, so its escaped field may grow past kMaxFieldBytes.
    if (request.kind == RequestKind::PostMessage) line += '\t' + escape(cutField(request.message));
    return line;
}

std::optional<Request> decodeRequest(std::string_view line)
{
    const std::vector<std::string_view> fields = splitFields(line);
    const KindName* kindName = nullptr;
    for (const KindName& candidate : kKindNames) {
        if (candidate.name == fields.front()) kindName = &candidate;
    }
    if (kindName == nullptr) return std::nullopt;
    Request request;
    request.kind = kindName->kind;
    // Example: post<tab>42<tab>hi has three fields, front<tab>42 two, list one; any other count
    // fails.
    const size_t expectedFields = request.kind == RequestKind::List          ? 1
                                  : request.kind == RequestKind::PostMessage ? 3
                                                                             : 2;
    if (fields.size() != expectedFields) return std::nullopt;
    if (request.kind == RequestKind::List) return request;
    const std::optional<uint64_t> window = parseNumber<uint64_t>(fields[1]);
    if (!window) return std::nullopt;
    request.window = *window;
    if (request.kind == RequestKind::PostMessage) {
        std::optional<std::string> message = unescape(fields[2]);
        // An empty message is refused, just as WindowFinder::postMessage refuses it.
        if (!message || message->empty()) return std::nullopt;
        request.message = std::move(*message);
    }
    return request;
}

std::string encodeEntry(const WindowEntry& entry)
{
    // Class and title are cut and escaped like the message; the id is written as plain digits.
    return std::to_string(entry.id) + '\t' + escape(cutField(entry.className)) + '\t' + escape(cutField(entry.title));
}

std::optional<WindowEntry> decodeEntry(std::string_view line)
{
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() != 3) return std::nullopt;
    const std::optional<uint64_t> id = parseNumber<uint64_t>(fields[0]);
    std::optional<std::string> className = unescape(fields[1]);
    std::optional<std::string> title = unescape(fields[2]);
    // An empty class or title decodes fine; only a bad id or a bad escape fails the line.
    if (!id || !className || !title) return std::nullopt;
    return WindowEntry{*id, std::move(*className), std::move(*title)};
}

} // namespace platform::windowprotocol
