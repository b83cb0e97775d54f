#include "DefaultCatalogue.h"

#include "CEvent.h"
#include "CEventList.h"
#include "CHolidayCalendar.h"
#include "CReminderList.h"
#include "HolidayTables.h"
#include "resources/strings/CoreStrings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr uint16_t kPerson = CEvent::kPersonDate;
constexpr uint16_t kFixed = CEvent::kHoliday;
constexpr uint16_t kFixedBuiltIn = CEvent::kHoliday | CEvent::kBuiltInFixed;
constexpr uint16_t kNth = CEvent::kHoliday | CEvent::kNthWeekday;
constexpr uint16_t kTables = CEvent::kHoliday | CEvent::kTableDate;
constexpr uint16_t kEaster = CEvent::kHoliday | CEvent::kEasterRelative;
constexpr uint16_t kLastFullWeekWednesday = CEvent::kHoliday | CEvent::kLastFullWeekWednesday;
constexpr uint16_t kSundayAfterLaborDay = CEvent::kHoliday | CEvent::kSundayAfterFirstSeptemberMonday;
constexpr uint16_t kTuesdayAfterFirstMonday = CEvent::kHoliday | CEvent::kTuesdayAfterFirstMonday;

constexpr int kNone = -1;
constexpr int kLast = 5;
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kThursday = 4;
constexpr int kSaturday = 6;

// The fields of a definition that its kind's rule reads.
struct Rule {
    int month;   // 1-12, or -1
    int day;     // 1-31, days after Easter, or -1
    int nth;     // 1-4, 5 for the last, or -1
    int weekday; // 0-6, or -1
};

constexpr Rule kNoRule{kNone, kNone, kNone, kNone};

constexpr Rule on(int month, int day)
{
    return {month, day, kNone, kNone};
}
constexpr Rule nthOf(int nth, int weekday, int month)
{
    return {month, kNone, nth, weekday};
}
constexpr Rule easterPlus(int days)
{
    return {kNone, days, kNone, kNone};
}
constexpr Rule inMonth(int month)
{
    return {month, kNone, kNone, kNone};
}

struct CatalogueEntry {
    int nameId; // core string of the name
    uint16_t kind;
    Rule rule;
    int occasion; // 0-17, or -1
};

// The built-in catalogue in creation order. The kTables row stands for one definition per
// loaded movable-date table, named after its table.
constexpr CatalogueEntry kCatalogue[] = {
    {5150, kPerson, kNoRule, kNone},                      // Birthday
    {5151, kPerson, kNoRule, kNone},                      // Anniversary
    {5152, kFixed, on(1, 1), 0},                          // New Year's Day
    {5153, kNth, nthOf(3, kMonday, 1), kNone},            // Martin Luther King Day
    {5154, kFixed, on(2, 12), kNone},                     // Lincoln's Birthday
    {5155, kFixed, on(2, 14), 1},                         // Valentine's Day
    {5156, kEaster, easterPlus(-46), kNone},              // Ash Wednesday
    {5157, kNth, nthOf(3, kMonday, 2), kNone},            // Presidents' Day
    {5158, kFixed, on(2, 22), kNone},                     // Washington's Birthday
    {5159, kFixed, on(3, 17), 2},                         // St. Patrick's Day
    {5160, kEaster, easterPlus(-7), kNone},               // Palm Sunday
    {5161, kEaster, easterPlus(-2), kNone},               // Good Friday
    {5162, kLastFullWeekWednesday, inMonth(4), 5},        // Secretaries Day
    {5163, kNth, nthOf(2, kSunday, 5), 7},                // Mother's Day
    {5184, kFixed, on(5, 6), 6},                          // Nurses Day
    {5164, kNth, nthOf(3, kSaturday, 5), kNone},          // Armed Forces Day
    {5198, kNth, nthOf(kLast, kMonday, 5), kNone},        // Memorial Day Observed
    {5165, kFixed, on(5, 30), kNone},                     // Memorial Day
    {5166, kFixed, on(6, 14), kNone},                     // Flag Day
    {5167, kNth, nthOf(3, kSunday, 6), 8},                // Father's Day
    {5168, kFixed, on(7, 4), kNone},                      // Independence Day
    {5169, kNth, nthOf(1, kSunday, 8), kNone},            // Friendship Day
    {5170, kNth, nthOf(1, kMonday, 9), kNone},            // Labor Day
    {5171, kSundayAfterLaborDay, inMonth(9), 9},          // Grandparents Day
    {5172, kFixed, on(9, 17), kNone},                     // Citizenship Day
    {5173, kNth, nthOf(2, kMonday, 10), kNone},           // Columbus Day Observed
    {5174, kFixed, on(10, 12), kNone},                    // Columbus Day
    {5175, kNth, nthOf(3, kSaturday, 10), 12},            // Sweetest Day
    {5176, kFixed, on(10, 16), 11},                       // Boss's Day
    {5177, kFixed, on(10, 24), kNone},                    // United Nations Day
    {5178, kNth, nthOf(4, kSunday, 10), kNone},           // Mother-in-Law's Day
    {5179, kFixed, on(10, 31), 13},                       // Halloween
    {5180, kTuesdayAfterFirstMonday, inMonth(11), kNone}, // Election Day
    {5181, kFixed, on(11, 11), kNone},                    // Veterans Day
    {5182, kNth, nthOf(4, kThursday, 11), 14},            // Thanksgiving
    {5183, kFixed, on(12, 25), 16},                       // Christmas
    {5185, kFixed, on(12, 26), 17},                       // Kwanzaa
    {5186, kNth, nthOf(1, kSunday, 4), kNone},            // Daylight Saving Time Begins
    {5187, kNth, nthOf(kLast, kSunday, 10), kNone},       // Daylight Saving Time Ends
    {5188, kFixed, on(1, 6), kNone},                      // Epiphany
    {5189, kFixed, on(2, 2), kNone},                      // Groundhog Day
    {5190, kNth, nthOf(1, kMonday, 3), kNone},            // Eight Hours Day (Aus)
    {5191, kFixed, on(4, 1), kNone},                      // April Fools' Day
    {5192, kEaster, easterPlus(1), kNone},                // Easter Monday (UK & Aus)
    {5193, kFixed, on(4, 22), kNone},                     // Earth Day
    {5194, kFixed, on(4, 23), kNone},                     // St. George's Day (UK)
    {5195, kNth, nthOf(1, kMonday, 5), kNone},            // May Day (UK)
    {5196, kNth, nthOf(1, kThursday, 5), kNone},          // National Day of Prayer
    {5197, kEaster, easterPlus(39), kNone},               // Ascension
    {5199, kFixed, on(7, 1), kNone},                      // Canada Day (Can)
    {6000, kFixed, on(8, 15), kNone},                     // Assumption
    {6001, kNth, nthOf(2, kSunday, 10), kNone},           // International Children's Day
    {6002, kNth, nthOf(2, kMonday, 10), kNone},           // Thanksgiving (Can)
    {6003, kFixed, on(11, 1), kNone},                     // All Saints' Day
    {6004, kFixed, on(11, 11), kNone},                    // Remembrance Day (Can)
    {6005, kFixed, on(12, 8), kNone},                     // Immaculate Conception
    {6006, kFixed, on(12, 26), kNone},                    // Boxing Day (Can, UK, & Aus)
    {6007, kFixed, on(4, 25), kNone},                     // Anzac Day (Aus)
    {6008, kFixed, on(1, 26), kNone},                     // Australia Day (Aus)
    {6009, kFixed, on(2, 1), kNone},                      // Black History Month Begins
    {6010, kFixed, on(12, 1), kNone},                     // Rosa Parks Day
    {6011, kFixed, on(6, 19), kNone},                     // Juneteenth
    {6012, kFixedBuiltIn, on(11, 2), kNone},              // Deepavali (Diwali)(Hindu)
    {6013, kFixed, on(9, 28), kNone},                     // Confucius' Birthday (Taiwan)
    {6014, kFixed, on(4, 5), kNone},                      // Tomb-Sweeping Day (Taiwan)
    {6015, kFixed, on(3, 29), kNone},                     // Youth Day (Taiwan)
    {6016, kFixed, on(12, 15), kNone},                    // Navidades Begin (PR)
    {6017, kFixed, on(5, 5), kNone},                      // Cinco de Mayo (Mex)
    {6018, kFixed, on(2, 2), kNone},                      // Dia de la Candelaria (Mex)
    {6019, kFixed, on(12, 12), kNone},                    // Day of Our Lady of Guadalupe (Mex)
    {6020, kFixed, on(12, 16), kNone},                    // Posadas Starts (Mex)
    {0, kTables, kNoRule, kNone},                         // every movable-date table, in index order
    {6021, kFixed, on(1, 7), kNone},                      // Eastern Orthodox Christmas
    {6022, kFixed, on(10, 16), kNone},                    // World Food Day
    {6023, kFixed, on(12, 31), kNone},                    // New Year's Eve
    {6024, kNth, nthOf(1, kMonday, 8), kNone},            // Civic Holiday (Can)
};

// Table id -> the occasion of its definition, or -1.
int tableOccasion(uint16_t tableId)
{
    switch (tableId) {
    case 4001:
        return 3; // Passover
    case 4003:
        return 10; // Rosh Hashanah
    case 4007:
        return 15; // Hanukkah
    case 4000:
        return 4; // Easter
    default:
        return kNone;
    }
}

std::unique_ptr<CEvent> definitionOf(const CatalogueEntry& entry, uint16_t id)
{
    std::string name(coreString(entry.nameId));
    const Rule& rule = entry.rule;
    std::unique_ptr<CEvent> definition;
    if ((entry.kind & CEvent::kPersonDate) != 0)
        definition = CEvent::personDate(std::move(name), entry.kind, id);
    else if ((entry.kind & CEvent::kNthWeekday) != 0)
        definition = CEvent::nthWeekdayDate(std::move(name), entry.kind, rule.nth, rule.weekday, rule.month, id);
    else
        definition = CEvent::fixedDate(std::move(name), entry.kind, rule.month, rule.day, id, CEvent::kDefaultOptions);
    definition->occasion = static_cast<int16_t>(entry.occasion);
    return definition;
}

void addTableDefinitions(CEventList& definitions, CReminderList& notes, const HolidayTables& tables,
                         const CHolidayCalendar& calendar)
{
    for (int i = 0; i < tables.tableCount(); ++i) {
        const uint16_t tableId = tables.tableId(i);
        auto definition = CEvent::tableDate(tables.tableName(i), kTables, tableId, definitions.allocateId());
        definition->occasion = static_cast<int16_t>(tableOccasion(tableId));
        definitions.add(std::move(definition), notes, calendar);
    }
}

} // namespace

void createDefaults(CEventList& definitions, CReminderList& notes, const HolidayTables& tables)
{
    const CHolidayCalendar calendar(tables);
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.kind == kTables) {
            addTableDefinitions(definitions, notes, tables, calendar);
            continue;
        }
        auto definition = definitionOf(entry, definitions.allocateId());
        // People's dates have their notes with the people; every holiday has one of its own.
        if (entry.kind == kPerson)
            definitions.add(std::move(definition));
        else
            definitions.add(std::move(definition), notes, calendar);
    }
    definitions.tablesVersion = tables.version();
    definitions.currentTablesVersion = tables.version();
}
