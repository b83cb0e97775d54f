/*
 * Fills a holiday list box for one person and writes back the rows the user changed. show lists
 * every holiday of the event catalogue by name, taking each row's association, reminder and notice
 * from that person's existing holiday note. personId_ records who is shown, so asking again for
 * the same person keeps the current rows, and commit writes only the changed rows before forget is
 * called.
 */
#include "CPageHolidays.h"

#include "CEventList.h"
#include "CHolidayListBox.h"
#include "CPersonReminders.h"
#include "CReminder.h"
#include "TextCompare.h"

#include <algorithm>
#include <vector>

namespace {

// The notice a holiday without a note starts with.
constexpr int kDefaultNoticeDays = 7;

// The catalogue's holidays by name: every definition that is a holiday, not a person's date.
std::vector<const CEvent*> holidaysByName(const CEventList& definitions)
{
    std::vector<const CEvent*> holidays;
    for (const auto& definition : definitions.definitions()) {
        // Definitions that are person dates are left out even when marked as holidays.
        if ((definition->kind & CEvent::kHoliday) != 0 && (definition->kind & CEvent::kPersonDate) == 0) {
            holidays.push_back(definition.get());
        }
    }
    // The stable sort keeps catalogue order among holidays with equal names.
    std::stable_sort(holidays.begin(), holidays.end(),
                     [](const CEvent* a, const CEvent* b) { return TextCompare::less(a->name, b->name); });
    return holidays;
}

} // namespace

void CPageHolidays::show(uint16_t personId)
{
    // Showing the same person again keeps the rows, and any unsaved changes in them.
    if (personId == personId_) return;
    personId_ = personId;
    list_.setUpdatesEnabled(false);
    list_.clearRows();
    for (const CEvent* holiday : holidaysByName(definitions_)) {
        const CReminder* note = reminders_.holidayNote(personId, holiday->id);
        CHolidayListBox::Row row;
        row.definitionId = holiday->id;
        row.associated = note != nullptr;
        row.remind = note != nullptr && note->remind == 1;
        // A note's notice is shown as at least one day, e.g. a stored 0 shows as 1.
        row.noticeDays = note != nullptr ? std::max<int>(note->noticeDays, 1) : kDefaultNoticeDays;
        list_.addRow(QString::fromStdString(holiday->name), row);
    }
    list_.setUpdatesEnabled(true);
    list_.setTopIndex(0);
}

bool CPageHolidays::changed() const
{
    // With no person shown there is nothing to commit.
    return personId_ != kNoId && std::any_of(list_.rows().begin(), list_.rows().end(),
                                             [](const CHolidayListBox::Row& row) { return row.changed; });
}

void CPageHolidays::commit()
{
    if (!changed()) return;
    for (const CHolidayListBox::Row& row : list_.rows()) {
        const CEvent* holiday = definitions_.lookup(row.definitionId);
        // Rows whose definition is no longer in the catalogue are skipped.
        if (row.changed && holiday != nullptr) {
            reminders_.setHolidayNote(personId_, *holiday, row.associated, row.remind,
                                      static_cast<uint16_t>(row.noticeDays));
        }
    }
    forget();
}
