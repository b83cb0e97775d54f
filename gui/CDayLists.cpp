#include "CDayLists.h"

#include "CNoteCalendar.h"
#include "CReminder.h"
#include "CReminderList.h"
#include "CReminderText.h"
#include "TextCompare.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_set>

namespace {

// The definitions whose holiday's own note is on the calendar: their own line stands for the
// entries that tie the same holiday to people.
std::unordered_set<uint16_t> shownHolidays(const CReminderList& notes)
{
    std::unordered_set<uint16_t> shown;
    for (const auto& entry : notes.entries()) {
        const CReminder& note = *entry.second;
        if (note.isHolidaysOwnNote() && !note.isSuppressedOrHidden()) {
            shown.insert(note.eventId);
        }
    }
    return shown;
}

const std::vector<CDayLine> kNoLines;

// Orders a day's lines by their descriptions, ignoring case; equal texts keep the notes list's
// order. The descriptions become the lines' texts.
void sortDay(std::vector<CDayLine>& lines, std::vector<std::string>& keys)
{
    std::vector<size_t> order(lines.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return TextCompare::less(keys[a], keys[b]); });
    std::vector<CDayLine> sorted;
    sorted.reserve(lines.size());
    for (const size_t index : order) {
        sorted.push_back(std::move(lines[index]));
        sorted.back().text = QString::fromStdString(keys[index]);
    }
    lines = std::move(sorted);
}

} // namespace

void CDayLists::clear()
{
    for (std::vector<CDayLine>& lines : days_) {
        lines.clear();
    }
    sundown_ = false;
}

const std::vector<CDayLine>& CDayLists::day(int day) const
{
    return day >= 1 && day <= kMaxDays ? days_[static_cast<size_t>(day - 1)] : kNoLines;
}

int CDayLists::writtenCount(int day) const
{
    const std::vector<CDayLine>& lines = this->day(day);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const CDayLine& line) { return line.written; }));
}

std::vector<int> CDayLists::daysOf(const CReminder& note, const CNoteCalendar& calendar, int month, int year)
{
    // Only weekly notes fall on more than one day of a month; they are found from each week's
    // first day. Every candidate is confirmed by the per-day rule itself.
    std::vector<int> days;
    for (int from = 1; from <= (note.isWeekly() ? 29 : 1); from += 7) {
        const int day = calendar.dayInMonth(note, month, from, year, false);
        if (std::find(days.begin(), days.end(), day) == days.end() && calendar.occursOn(note, month, day, year)) {
            days.push_back(day);
        }
    }
    return days;
}

void CDayLists::rebuild(const CReminderList& notes, const CNoteCalendar& calendar, const CReminderText& text, int month,
                        int year)
{
    clear();
    if (month < 1 || month > 12) {
        return;
    }
    const std::unordered_set<uint16_t> shown = shownHolidays(notes);
    std::array<std::vector<std::string>, kMaxDays> keys;
    for (const auto& entry : notes.entries()) {
        const CReminder& note = *entry.second;
        if (note.isSuppressedOrHidden()) {
            continue;
        }
        const bool standsAlone = (note.kind & CReminder::kPersonHoliday) == 0 || note.isBirthdayOrAnniversary() ||
                                 shown.count(note.eventId) == 0;
        const bool sundown = (note.kind & CReminder::kSundown) != 0;
        for (const int day : daysOf(note, calendar, month, year)) {
            const auto index = static_cast<size_t>(day - 1);
            keys[index].push_back(text.DescribeReminder(note, month, day, year, false, -1));
            days_[index].push_back(CDayLine{note.id, {}, note.isBirthdayOrAnniversary(), standsAlone, sundown});
            sundown_ = sundown_ || sundown;
        }
    }
    for (size_t index = 0; index < days_.size(); ++index) {
        sortDay(days_[index], keys[index]);
    }
}
