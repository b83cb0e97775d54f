#pragma once

// How a reminder reads in one line ("John S. - 40th Birthday", "Lunch (Ann L., Bob K.)") on the
// month screen, the reminder screen and the printed pages.

#include <string>

class CNoteCalendar;
class CPerson;
class CReminder;

class CReminderText {
public:
    // The notice line of the month screen's detail list: a notice part and a names part.
    struct Notice {
        std::string notice; // "5 Days Notice", with " for: " when names follow; may be empty
        std::string names;  // the note's people in the short style; may be empty
        std::string text() const { return notice + names; }
    };

    // Names and definitions come from the calendar's lists, which must outlive this object.
    explicit CReminderText(const CNoteCalendar& calendar);

    // reminder, the date it is described for, full or short names, at most maxNames people
    // (negative: all) -> its one-line description. Birthdays and anniversaries give the
    // person (or couple), the age or years married reached in the event's year when known, and
    // the definition's name; every other note its holiday's name or subject, then its people.
    std::string DescribeReminder(const CReminder& reminder, int month, int day, int year, bool fullNames,
                                 int maxNames) const;

    // reminder -> its notice line, by the section the note was opened from (`openedAs`): 1 the
    // days of notice when it reminds, and for whom; 2 the people alone.
    Notice NoticeLine(const CReminder& reminder) const;
    // reminder -> its people in the short style, all of them, as the note page's people field
    // names them whatever the note reminds.
    std::string PeopleNames(const CReminder& reminder) const { return peopleList(reminder, false, -1); }
    // "5 Days Notice", and "1 Day Notice" for a single day.
    static std::string noticeDaysText(int days);

private:
    // "First Last", or "First L." in the short style; a household entry by its first name.
    static std::string personName(const CPerson& person, bool fullNames);
    std::string couple(const CPerson& first, const CPerson& second, bool fullNames) const;
    std::string peopleList(const CReminder& reminder, bool fullNames, int maxNames) const;
    std::string definitionName(uint16_t definitionId) const;
    std::string personDateText(const CReminder& reminder, const CPerson& first, int year, bool fullNames) const;
    std::string plainText(const CReminder& reminder, bool fullNames, int maxNames) const;

    const CNoteCalendar& calendar_;
};
