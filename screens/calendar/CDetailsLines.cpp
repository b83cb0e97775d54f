/*
 * Builds the Details list of a date in two sections. Events holds the date's visible holidays,
 * followed by its notes sorted by description. Reminders holds the reminders due that day, each
 * prefixed by its event's short date. Headings carry kNoNoteValue and holidays kHolidayValue,
 * while note lines pack their section and ID through valueOf. A section with nothing to show adds
 * no lines at all, not even its heading.
 */
#include "CDetailsLines.h"

#include "CPlannerContext.h"
#include "CReminderSchedule.h"
#include "DateText.h"
#include "PlannerStrings.h"
#include "TextCompare.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kEventsHeading = 5434;
constexpr int kRemindersHeading = 5435;

void addHeading(std::vector<CDetailsLine>& lines, int stringId)
{
    // Headings carry kNoNoteValue, so isPickable refuses them.
    lines.push_back(CDetailsLine{std::string(plannerString(stringId)), CDetailsLines::kNoNoteValue});
}

void addEvents(CPlannerContext& context, int month, int day, int year, std::vector<CDetailsLine>& lines)
{
    // Suppressed or hidden holidays are dropped before the emptiness check, so a day whose only
    // holidays are hidden gets no Events heading.
    std::vector<const CReminder*> holidays;
    for (const CReminder* note : context.schedule().HolidayRemindersOnDate(month, day, year)) {
        if (!note->isSuppressedOrHidden()) {
            holidays.push_back(note);
        }
    }
    std::vector<std::pair<std::string, uint16_t>> notes; // description, ID
    for (const CReminder* note : context.schedule().RemindersOnDate(month, day, year, false)) {
        notes.emplace_back(context.text().DescribeReminder(*note, month, day, year, true, -1), note->id);
    }
    if (holidays.empty() && notes.empty()) {
        return;
    }
    // stable_sort keeps the schedule's order among notes whose descriptions compare equal.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return TextCompare::less(a.first, b.first); });
    addHeading(lines, kEventsHeading);
    for (const CReminder* holiday : holidays) {
        lines.push_back(CDetailsLine{context.holidayName(*holiday), CDetailsLines::kHolidayValue});
    }
    // The descriptions are moved into the lines, since notes is not read again.
    for (auto& [text, id] : notes) {
        lines.push_back(CDetailsLine{std::move(text), CDetailsLines::valueOf(CDetailsLines::kEventsSection, id)});
    }
}

void addReminders(CPlannerContext& context, int month, int day, int year, std::vector<CDetailsLine>& lines)
{
    const std::vector<uint16_t> due = context.schedule().DueOnDate(month, day, year);
    if (due.empty()) {
        return;
    }
    // The blank separator goes in only when Events added lines, so a day with reminders alone
    // starts with the Reminders heading.
    if (!lines.empty()) {
        lines.push_back(CDetailsLine{std::string(), CDetailsLines::kNoNoteValue});
    }
    addHeading(lines, kRemindersHeading);
    for (const uint16_t id : due) {
        const CReminder* note = context.notes().lookup(id);
        // An ID the notes no longer hold gets no line.
        if (note == nullptr) {
            continue;
        }
        const Date event = CDetailsLines::reminderEvent(context, *note, month, day, year);
        lines.push_back(CDetailsLine{"(" + shortDateText(event.month, event.day, -1) + ") " +
                                         context.text().DescribeReminder(*note, month, day, year, true, -1),
                                     CDetailsLines::valueOf(CDetailsLines::kRemindersSection, id)});
    }
}

} // namespace

std::vector<CDetailsLine> CDetailsLines::build(CPlannerContext& context, int month, int day, int year)
{
    std::vector<CDetailsLine> lines;
    addEvents(context, month, day, year, lines);
    addReminders(context, month, day, year, lines);
    return lines;
}

Date CDetailsLines::reminderEvent(const CPlannerContext& context, const CReminder& note, int month, int day, int year)
{
    const int32_t event =
        context.schedule().dueEventOn(note, month, day, year, CReminderSchedule::EventDay::NotCounted);
    // A zero from dueEventOn means no event was found for this date, and the date itself is
    // returned instead.
    return event != 0 ? fromJulian(event) : Date{month, day, year};
}
