/*
 * Checks the one-line text codec for window requests and window entries. Encoding then decoding
 * gives back the same fields, malformed lines decode to nothing, and socket file names carry the
 * process id.
 */
#include "platform/WindowProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace protocol = platform::windowprotocol;

TEST(WindowProtocol, RequestsSurviveTheirLine)
{
    // The cases cover every request kind, a window id above 32 bits, and a message with a tab, a
    // backslash and a line break. These must be escaped so the line holds no newline.
    const protocol::Request requests[] = {
        {protocol::RequestKind::List, 0, {}},
        {protocol::RequestKind::ShowMaximized, 140737488355328u, {}},
        {protocol::RequestKind::Restore, 1, {}},
        {protocol::RequestKind::BringToFront, 2, {}},
        {protocol::RequestKind::PostMessage, 3, "ZANQIL_MAXIMIZEONEXIT"},
        {protocol::RequestKind::PostMessage, 4, "tab\there\\ line\nbreak"},
    };
    for (const protocol::Request& request : requests) {
        const std::string line = protocol::encodeRequest(request);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const std::optional<protocol::Request> decoded = protocol::decodeRequest(line);
        ASSERT_TRUE(decoded) << line;
        EXPECT_EQ(decoded->kind, request.kind);
        EXPECT_EQ(decoded->window, request.window);
        EXPECT_EQ(decoded->message, request.message);
    }
}

TEST(WindowProtocol, RefusesMalformedLines)
{
    // Refused lines include a cut-off kind and list with an argument. So are a window id that is
    // missing, signed, led by a space, followed by junk or too large. A post with no or empty
    // message, a bad or dangling escape, and extra fields are refused too.
    const char* lines[] = {
        "",
        "lis",
        "list\t1",
        "maximize",
        "maximize\t",
        "maximize\t-1",
        "maximize\t 1",
        "maximize\t1x",
        "maximize\t99999999999999999999999",
        "post\t1",
        "post\t1\t",
        "post\t1\tbad\\q",
        "post\t1\tend\\",
        "front\t1\textra",
    };
    for (const char* line : lines) EXPECT_FALSE(protocol::decodeRequest(line)) << line;
    const char* entries[] = {"", "1\tclass", "x\tclass\ttitle", "1\tclass\ttitle\tmore", "1\tcl\\ass\ttitle"};
    for (const char* line : entries) EXPECT_FALSE(protocol::decodeEntry(line)) << line;
}

TEST(WindowProtocol, EntriesAreCutAtACharacterBoundary)
{
    std::string title(protocol::kMaxFieldBytes - 1, 'a');
    title += "\xC3\xA9\xC3\xA9"; // the first two-byte character straddles the limit
    const std::optional<protocol::WindowEntry> entry =
        protocol::decodeEntry(protocol::encodeEntry({7, "Dive\tDialogClass", title}));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, 7u);
    EXPECT_EQ(entry->className, "Dive\tDialogClass");
    // The cut keeps whole characters within the byte limit, so both two-byte characters are
    // dropped. The tab in the class name survives escaping.
    EXPECT_EQ(entry->title, std::string(protocol::kMaxFieldBytes - 1, 'a'));
}

TEST(WindowProtocol, SocketNamesCarryTheProcess)
{
    EXPECT_EQ(protocol::socketPath("/run/user/1000/almanora", 4242), "/run/user/1000/almanora/4242.windows");
    // Only a positive decimal id followed by exactly .windows is accepted.
    EXPECT_EQ(protocol::pidOfSocketName("4242.windows"), 4242);
    for (const char* name :
         {"0.windows", "-3.windows", ".windows", "42.window", "42", "x42.windows", "4242.windows.old"})
        EXPECT_FALSE(protocol::pidOfSocketName(name)) << name;
}
