/*
 * Builds the plain text of a Details note. The event date is taken from the Reminders section's
 * due-event lookup or from the given date, then heading, title, message, notice line and repeat
 * description follow, separated by blank lines.
 */
#include "CNoteDetailsText.h"

#include "CDetailsLines.h"
#include "CEvent.h"
#include "CPlannerContext.h"
#include "CRepeatText.h"
#include "DateText.h"
#include "TextBytes.h"

namespace {

const char* const kBreak = "\n\n";

// Birthdays and anniversaries get a title described for the given date; every other note is titled
// with its holiday name.
std::string titleOf(const CPlannerContext& context, const CReminder& note, int month, int day, int year)
{
    if (note.isBirthdayOrAnniversary()) {
        return context.text().DescribeReminder(note, month, day, year, true, -1);
    }
    return context.holidayName(note);
}

} // namespace

// Month names are ASCII.
std::string CNoteDetailsText::eventHeading(const Date& event)
{
    return asciiUpperCase(monthName(event.month, false) + " " + numberText(event.day) + ", " + numberText(event.year));
}

std::string CNoteDetailsText::compose(const CPlannerContext& context, const CReminder& note, int section, int month,
                                      int day, int year)
{
    // For a reminder the heading and repeat text use the date of the event it is due for, not the
    // listed date.
    const Date event = section == CDetailsLines::kRemindersSection
                           ? CDetailsLines::reminderEvent(context, note, month, day, year)
                           : Date{month, day, year};
    std::string text =
        eventHeading(event) + kBreak + titleOf(context, note, month, day, year) + kBreak + note.message + kBreak;
    // The notice paragraph is added only when non-empty. The repeat sentence ends the text with a
    // full stop and no trailing break.
    const std::string notice = context.text().NoticeLine(note).text();
    if (!notice.empty()) {
        text += notice + kBreak;
    }
    const std::string repeat = CRepeatText::longForm(note, event, context.calendar().definitions());
    if (!repeat.empty()) {
        text += repeat + ".";
    }
    return text;
}
