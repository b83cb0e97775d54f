#pragma once

#include "CEvent.h"
#include "CPersonIDArray.h"
#include "Record.h"
#include "RecordIds.h"
#include "RepeatType.h"

#include <cstdint>
#include <string>

class DefinitionDates;

// A note: everything the calendar shows, from a one-off entry to a person's birthday or a
// holiday the user chose to display.
class CReminder : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    // Bits of `kind` above the definition's rule bits (its low byte).
    static constexpr uint16_t kHolidayOwnNote = 0x0010; // one per catalogue holiday, no person
    static constexpr uint16_t kSundown = 0x0100;        // begins at sundown the day before
    static constexpr uint16_t kPersonHoliday = 0x2000;  // a holiday tied to a person or family
    static constexpr uint16_t kSuppressed = 0x4000;     // on no calendar, never due
    static constexpr uint16_t kHidden = 0x8000;         // holiday hidden by the display options

    // Empty: no dates, no links, no people, empty texts.
    CReminder() = default;
    // Person or plain note. personId and eventId may be 0xFFFF; year 0 means the current year.
    // The repeat type is YearlyByDefinition when eventId is given, else Once.
    CReminder(uint16_t personId, uint16_t eventId, int month, int day, int year, uint16_t noteKind, uint16_t notice,
              uint16_t noteId);
    // Note for a definition: starts on the definition's date in its first year, which is 1994
    // (the first year of the tables) for a table date, 1800 for any other holiday, and
    // otherwise this year, or next year when this year's date is already past. startDate is
    // 0 when the definition has no date in that year.
    CReminder(uint16_t personId, const CEvent& definition, uint16_t noteKind, uint16_t notice, uint16_t noteId,
              const DefinitionDates& dates);

    const RecordClass& recordClass() const override { return kClass; }
    void serialize(Archive& ar) override;

    // The stored `repeat` as its type. Any stored value converts; hasRepeatType() says whether it
    // is one of the types, and comparisons and switches treat any other value as none of them.
    RepeatType repeatType() const { return static_cast<RepeatType>(repeat); }
    void setRepeatType(RepeatType type) { repeat = static_cast<int16_t>(type); }
    bool hasRepeatType() const { return isRepeatType(repeat); }
    // Whether the stored repeat type is anything but Once (an unknown value counts as repeating).
    bool repeats() const { return repeatType() != RepeatType::Once; }

    // A note whose dates come from its holiday definition (any rule bit of its kind) whatever
    // its repeat type says. Inline: the month grid asks it for every note on every day.
    bool isHolidayNote() const { return (kind & CEvent::kRuleMask) != 0; }
    // A note that falls on more than one day of a month: a weekly or every-other-week repeat
    // that is not a holiday note.
    bool isWeekly() const { return !isHolidayNote() && isWeeklyType(repeatType()); }
    // A note that follows the "Birthday" or the "Anniversary" definition.
    bool isBirthdayOrAnniversary() const { return eventId == CEvent::kBirthdayId || eventId == CEvent::kAnniversaryId; }
    // A catalogue holiday's note, its own or one tied to a person: named after its holiday.
    bool isCatalogueHoliday() const { return (kind & (kHolidayOwnNote | kPersonHoliday)) != 0; }
    // The holiday's own note (one per catalogue holiday), not one tying it to a person.
    bool isHolidaysOwnNote() const { return (kind & (kHolidayOwnNote | kPersonHoliday)) == kHolidayOwnNote; }
    // Suppressed or hidden by the display options: the note is on no calendar and never due.
    bool isSuppressedOrHidden() const { return (kind & (kSuppressed | kHidden)) != 0; }

    uint32_t startDate = 0;        // JDN of the first occurrence
    uint32_t endDate = 0;          // JDN after which a repeating note stops; 0 no end
    uint32_t markDate = 0;         // the reminder counts only on or after this JDN; 0 no mark
    uint16_t id = kNoId;           // key in CReminderList; 0xFFFF until assigned
    uint16_t seriesPrevId = kNoId; // previous note of the same series; 0xFFFF none
    uint16_t seriesNextId = kNoId; // next note of the same series; 0xFFFF none
    CPersonIDArray people;         // the people concerned, stored in place
    uint16_t eventId = kNoId;      // definition followed; 1 Birthday, 2 Anniversary; 0xFFFF none
    uint16_t kind = 0;             // the definition's rule bits plus the bits above
    uint16_t noticeDays = 0;       // days of notice for the reminder
    uint16_t remind = 0;           // 1 remind me, 0 no reminder
    std::string subject;
    std::string message;
    int16_t repeat = 0; // repeat type 0-10 as stored; read and set through repeatType()

    // Working words of the screens, never stored.
    uint16_t openedAs = 1;       // the section the note was opened from on the month screen
    uint32_t pendingEndDate = 0; // series end set in the repeat dialog, not yet applied; 0 none
};
