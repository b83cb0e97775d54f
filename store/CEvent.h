#pragma once

#include "Record.h"
#include "RecordIds.h"

#include <cstdint>
#include <memory>
#include <string>

// A holiday definition: how one named day falls in any year. The two person-date definitions
// "Birthday" and "Anniversary" head the list; notes for people's dates point at them.
class CEvent : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    static constexpr uint16_t kBirthdayId = 1;
    static constexpr uint16_t kAnniversaryId = 2;

    // Bits of `kind`.
    static constexpr uint16_t kPersonDate = 0x0001;     // a person's date; none of its own
    static constexpr uint16_t kNthWeekday = 0x0002;     // nth `weekday` of `month`
    static constexpr uint16_t kTableDate = 0x0004;      // from movable-date table `tableId`
    static constexpr uint16_t kEasterRelative = 0x0008; // Easter plus `day` days
    static constexpr uint16_t kHoliday = 0x0010;        // every holiday definition
    static constexpr uint16_t kLastFullWeekWednesday = 0x0020;
    static constexpr uint16_t kSundayAfterFirstSeptemberMonday = 0x0040;
    static constexpr uint16_t kTuesdayAfterFirstMonday = 0x0080;
    static constexpr uint16_t kBuiltInFixed = 0x4000; // carried by one definition; no rule reads it
    static constexpr uint16_t kRuleMask = 0x00EE;     // none of these: a fixed month/day

    static constexpr uint16_t kDefaultOptions = 7;

    // The first year of the shipped movable-date tables: a table holiday's note made for the
    // catalogue starts on the holiday's date in this year.
    static constexpr int kFirstTableYear = 1994;

    CEvent() = default;

    // The constructor forms; each sets options 7 (unless given) and occasion -1.
    // Person date: no date of its own.
    static std::unique_ptr<CEvent> personDate(std::string name, uint16_t kind, uint16_t id);
    // Fixed or rule date: month and day as given, except that with kind 0 a month outside
    // 1-12 becomes -1.
    static std::unique_ptr<CEvent> fixedDate(std::string name, uint16_t kind, int month, int day, uint16_t id,
                                             uint16_t options);
    // nth (1-4, 5 = last) weekday (0-6) of month (1-12); a value out of range becomes -1.
    static std::unique_ptr<CEvent> nthWeekdayDate(std::string name, uint16_t kind, int nth, int weekday, int month,
                                                  uint16_t id);
    // Date read from movable-date table `tableId`.
    static std::unique_ptr<CEvent> tableDate(std::string name, uint16_t kind, uint16_t tableId, uint16_t id);

    const RecordClass& recordClass() const override { return kClass; }
    void serialize(Archive& ar) override;

    bool hasRule() const { return (kind & kRuleMask) != 0; }

    uint16_t id = kNoId;                // unique in the list
    std::string name;                   // display name
    int16_t month = -1;                 // 1-12; -1 when the rule gives the month
    int16_t day = -1;                   // 1-31; for kEasterRelative signed days after Easter; -1 none
    uint16_t kind = 0;                  // bits above
    uint16_t options = kDefaultOptions; // 7 in every definition made here; stored, never read
    int16_t nth = -1;                   // kNthWeekday: 1-4 first to fourth, 5 last; -1 none
    int16_t weekday = -1;               // kNthWeekday: 0 Sunday to 6 Saturday; -1 none
    uint16_t tableId = kNoId;           // kTableDate: ID of the movable-date table
    int16_t occasion = -1;              // 0-17 for the eighteen built-in occasions; -1 none
};
