/*
 * Builds the end-of-import text from string resources. It writes two count lines, one line per
 * reported file line up to a limit, then a line saying how many more, and a stop note.
 */
#include "ImportSummaryText.h"

#include "CoreStrings.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kTakenText = 5455;
constexpr int kSkippedText = 5456;
constexpr int kStoppedText = 5462;
constexpr int kMoreText = 5463;

int issueText(LineIssue issue)
{
    switch (issue) {
    case LineIssue::NoName:
        return 5457;
    case LineIssue::Duplicate:
        return 5458;
    case LineIssue::Unreadable:
        return 5459;
    case LineIssue::AddressBookFull:
        return 5460;
    case LineIssue::DateLeftOut:
        break;
    }
    // DateLeftOut breaks out of the switch to share this return, which also serves any value the
    // cases do not name.
    return 5461;
}

// The string resource with its "%d" replaced by `number`.
std::string withNumber(int textId, size_t number)
{
    std::string text(coreString(textId));
    const size_t at = text.find("%d");
    // Only the first "%d" is replaced, and a text without one comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

} // namespace

std::string importSummaryText(const ImportSummary& summary, size_t listedLines)
{
    std::string text = withNumber(kTakenText, summary.taken) + "\n" + withNumber(kSkippedText, summary.skipped);
    // With 25 reports and the default limit of 20, the first 20 get lines and the more-line says
    // 5.
    const size_t listed = std::min(listedLines, summary.reports.size());
    for (size_t i = 0; i < listed; ++i) {
        text += "\n" + withNumber(issueText(summary.reports[i].issue), summary.reports[i].line);
    }
    if (listed < summary.reports.size()) text += "\n" + withNumber(kMoreText, summary.reports.size() - listed);
    if (summary.stoppedEarly) text += "\n" + std::string(coreString(kStoppedText));
    return text;
}
