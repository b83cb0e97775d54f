/*
 * Builds this test program's own picture of the built-in catalogue and works out each rule's date
 * with std::chrono rather than the engine under test. Small factories fill only the Rule fields
 * each How reads and leave the rest at their defaults. The 94 definitions are listed in creation
 * order. dateOf dispatches on How to helpers that scan a month for a weekday, read a date from the
 * shipped tables, or count days from the table-4000 date. shippedTables loads the tables once per
 * process, and CatalogueFixture::SetUp asserts they loaded before building fresh default lists for
 * each test.
 */
#include "CatalogueTestSupport.h"

#include "DefaultCatalogue.h"
#include "tests/calendra/ShippedTables.h"
#include "tests/support/RecordingMessages.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace expected {

namespace {

    namespace chrono = std::chrono;

    // An nth value of 5 means the last such weekday: nthWeekdayOf takes the last match instead of
    // indexing, which matters in months with only four of that weekday.
    constexpr int kLast = 5;
    // Weekday numbers follow c_encoding, with Sunday as 0 and Saturday as 6, matching weekdayOf.
    constexpr int kSunday = 0;
    constexpr int kMonday = 1;
    constexpr int kThursday = 4;
    constexpr int kSaturday = 6;

    // No date fields at all: dateOf gives kNoMonthDay for this How.
    constexpr Rule personDate()
    {
        return {How::PersonDate};
    }
    constexpr Rule fixed(int month, int day)
    {
        return {How::Fixed, month, day};
    }
    // The arguments come as (n, weekday, month), but the brace initialiser fills Rule's order of
    // month, day (-1), nth and weekday.
    constexpr Rule nth(int n, int weekday, int month)
    {
        return {How::NthWeekday, month, -1, n, weekday};
    }
    // The offset from Easter goes into the day field, and month stays -1.
    constexpr Rule easter(int days)
    {
        return {How::Easter, -1, days};
    }
    constexpr Rule table(uint16_t id)
    {
        return {How::Table, -1, -1, -1, -1, id};
    }
    constexpr Rule lastFullWeekWednesday(int month)
    {
        return {How::LastFullWeekWednesday, month};
    }
    constexpr Rule sundayAfterFirstSeptemberMonday()
    {
        return {How::SundayAfterFirstSeptemberMonday, 9};
    }
    constexpr Rule tuesdayAfterFirstMonday(int month)
    {
        return {How::TuesdayAfterFirstMonday, month};
    }

    // Entries must match createDefaults one for one: the tests compare by index, so the order and
    // the ids 1-94 count as much as the values.
    const std::array<Definition, 94> kCatalogue{{
        {1, "Birthday", 0x0001, -1, personDate()},
        {2, "Anniversary", 0x0001, -1, personDate()},
        {3, "New Year's Day", 0x0010, 0, fixed(1, 1)},
        {4, "Martin Luther King Day", 0x0012, -1, nth(3, kMonday, 1)},
        {5, "Lincoln's Birthday", 0x0010, -1, fixed(2, 12)},
        {6, "Valentine's Day", 0x0010, 1, fixed(2, 14)},
        {7, "Ash Wednesday", 0x0018, -1, easter(-46)},
        {8, "Presidents' Day", 0x0012, -1, nth(3, kMonday, 2)},
        {9, "Washington's Birthday", 0x0010, -1, fixed(2, 22)},
        {10, "St. Patrick's Day", 0x0010, 2, fixed(3, 17)},
        {11, "Palm Sunday", 0x0018, -1, easter(-7)},
        {12, "Good Friday", 0x0018, -1, easter(-2)},
        {13, "Secretaries Day", 0x0030, 5, lastFullWeekWednesday(4)},
        {14, "Mother's Day", 0x0012, 7, nth(2, kSunday, 5)},
        {15, "Nurses Day", 0x0010, 6, fixed(5, 6)},
        {16, "Armed Forces Day", 0x0012, -1, nth(3, kSaturday, 5)},
        {17, "Memorial Day Observed", 0x0012, -1, nth(kLast, kMonday, 5)},
        {18, "Memorial Day", 0x0010, -1, fixed(5, 30)},
        {19, "Flag Day", 0x0010, -1, fixed(6, 14)},
        {20, "Father's Day", 0x0012, 8, nth(3, kSunday, 6)},
        {21, "Independence Day", 0x0010, -1, fixed(7, 4)},
        {22, "Friendship Day", 0x0012, -1, nth(1, kSunday, 8)},
        {23, "Labor Day", 0x0012, -1, nth(1, kMonday, 9)},
        {24, "Grandparents Day", 0x0050, 9, sundayAfterFirstSeptemberMonday()},
        {25, "Citizenship Day", 0x0010, -1, fixed(9, 17)},
        {26, "Columbus Day Observed", 0x0012, -1, nth(2, kMonday, 10)},
        {27, "Columbus Day", 0x0010, -1, fixed(10, 12)},
        {28, "Sweetest Day", 0x0012, 12, nth(3, kSaturday, 10)},
        {29, "Boss's Day", 0x0010, 11, fixed(10, 16)},
        {30, "United Nations Day", 0x0010, -1, fixed(10, 24)},
        {31, "Mother-in-Law's Day", 0x0012, -1, nth(4, kSunday, 10)},
        {32, "Halloween", 0x0010, 13, fixed(10, 31)},
        {33, "Election Day", 0x0090, -1, tuesdayAfterFirstMonday(11)},
        {34, "Veterans Day", 0x0010, -1, fixed(11, 11)},
        {35, "Thanksgiving", 0x0012, 14, nth(4, kThursday, 11)},
        {36, "Christmas", 0x0010, 16, fixed(12, 25)},
        {37, "Kwanzaa", 0x0010, 17, fixed(12, 26)},
        {38, "Daylight Saving Time Begins", 0x0012, -1, nth(1, kSunday, 4)},
        {39, "Daylight Saving Time Ends", 0x0012, -1, nth(kLast, kSunday, 10)},
        {40, "Epiphany", 0x0010, -1, fixed(1, 6)},
        {41, "Groundhog Day", 0x0010, -1, fixed(2, 2)},
        {42, "Eight Hours Day (Aus)", 0x0012, -1, nth(1, kMonday, 3)},
        {43, "April Fools' Day", 0x0010, -1, fixed(4, 1)},
        {44, "Easter Monday (UK & Aus)", 0x0018, -1, easter(1)},
        {45, "Earth Day", 0x0010, -1, fixed(4, 22)},
        {46, "St. George's Day (UK)", 0x0010, -1, fixed(4, 23)},
        {47, "May Day (UK)", 0x0012, -1, nth(1, kMonday, 5)},
        {48, "National Day of Prayer", 0x0012, -1, nth(1, kThursday, 5)},
        {49, "Ascension", 0x0018, -1, easter(39)},
        {50, "Canada Day (Can)", 0x0010, -1, fixed(7, 1)},
        {51, "Assumption", 0x0010, -1, fixed(8, 15)},
        {52, "International Children's Day", 0x0012, -1, nth(2, kSunday, 10)},
        {53, "Thanksgiving (Can)", 0x0012, -1, nth(2, kMonday, 10)},
        {54, "All Saints' Day", 0x0010, -1, fixed(11, 1)},
        {55, "Remembrance Day (Can)", 0x0010, -1, fixed(11, 11)},
        {56, "Immaculate Conception", 0x0010, -1, fixed(12, 8)},
        {57, "Boxing Day (Can, UK, & Aus)", 0x0010, -1, fixed(12, 26)},
        {58, "Anzac Day (Aus)", 0x0010, -1, fixed(4, 25)},
        {59, "Australia Day (Aus)", 0x0010, -1, fixed(1, 26)},
        {60, "Black History Month Begins", 0x0010, -1, fixed(2, 1)},
        {61, "Rosa Parks Day", 0x0010, -1, fixed(12, 1)},
        {62, "Juneteenth", 0x0010, -1, fixed(6, 19)},
        {63, "Deepavali (Diwali)(Hindu)", 0x4010, -1, fixed(11, 2)},
        {64, "Confucius' Birthday (Taiwan)", 0x0010, -1, fixed(9, 28)},
        {65, "Tomb-Sweeping Day (Taiwan)", 0x0010, -1, fixed(4, 5)},
        {66, "Youth Day (Taiwan)", 0x0010, -1, fixed(3, 29)},
        {67, "Navidades Begin (PR)", 0x0010, -1, fixed(12, 15)},
        {68, "Cinco de Mayo (Mex)", 0x0010, -1, fixed(5, 5)},
        {69, "Dia de la Candelaria (Mex)", 0x0010, -1, fixed(2, 2)},
        {70, "Day of Our Lady of Guadalupe (Mex)", 0x0010, -1, fixed(12, 12)},
        {71, "Posadas Starts (Mex)", 0x0010, -1, fixed(12, 16)},
        {72, "Purim", 0x0014, -1, table(4008)},
        {73, "Passover", 0x0014, 3, table(4001)},
        {74, "Shavuot", 0x0014, -1, table(4002)},
        {75, "Rosh Hashanah", 0x0014, 10, table(4003)},
        {76, "Yom Kippur", 0x0014, -1, table(4004)},
        {77, "Sukkot", 0x0014, -1, table(4005)},
        {78, "Simchat Torah", 0x0014, -1, table(4006)},
        {79, "Hanukkah", 0x0014, 15, table(4007)},
        {80, "Easter", 0x0014, 4, table(4000)},
        {81, "Mothering Sunday (Can & UK)", 0x0014, -1, table(4009)},
        {82, "Victoria Day (Can)", 0x0014, -1, table(4010)},
        {83, "First Day of Advent", 0x0014, -1, table(4011)},
        {84, "Orthodox Holy Friday", 0x0014, -1, table(4012)},
        {85, "Eastern Orthodox Easter", 0x0014, -1, table(4013)},
        {86, "Ramadhan (94-10)(Muslim)", 0x0014, -1, table(4014)},
        {87, "Eid Al-Fitr (94-10)(Muslim)", 0x0014, -1, table(4016)},
        {88, "Eid Al-Hajj (Muslim)", 0x0014, -1, table(4018)},
        {89, "Chinese New Year", 0x0014, -1, table(4019)},
        {90, "Holocaust Remembrance Day", 0x0014, -1, table(4020)},
        {91, "Eastern Orthodox Christmas", 0x0010, -1, fixed(1, 7)},
        {92, "World Food Day", 0x0010, -1, fixed(10, 16)},
        {93, "New Year's Eve", 0x0010, -1, fixed(12, 31)},
        {94, "Civic Holiday (Can)", 0x0012, -1, nth(1, kMonday, 8)},
    }};

    chrono::sys_days dayOf(int year, int month, int day)
    {
        return chrono::sys_days{chrono::year{year} / month / day};
    }

    int weekdayOf(chrono::sys_days day)
    {
        return static_cast<int>(chrono::weekday{day}.c_encoding());
    }

    // For example, February 2024 gives 29.
    int lastDayOf(int month, int year)
    {
        return static_cast<int>(static_cast<unsigned>((chrono::year{year} / month / chrono::last).day()));
    }

    // Every day of the month that falls on weekday, in order.
    std::vector<int> daysOnWeekday(int month, int year, int weekday)
    {
        std::vector<int> days;
        // Days are pushed in ascending order, so front() is the first match and back() the last;
        // every month holds at least four of each weekday.
        for (int day = 1; day <= lastDayOf(month, year); ++day) {
            if (weekdayOf(dayOf(year, month, day)) == weekday) days.push_back(day);
        }
        return days;
    }

    MonthDay nthWeekdayOf(int nth, int weekday, int month, int year)
    {
        const std::vector<int> days = daysOnWeekday(month, year, weekday);
        // In January 2024 the Mondays are 1, 8, 15, 22 and 29, so nth 3 gives 15 and kLast gives
        // 29.
        return {month, nth == kLast ? days.back() : days[static_cast<size_t>(nth - 1)]};
    }

    MonthDay tableDateOf(uint16_t tableId, int year)
    {
        const auto table = std::ranges::find(shipped::kTables, tableId, &shipped::Table::id);
        // An unknown table id, or a year outside the shipped span, has no date.
        if (table == shipped::kTables.end() || year < shipped::kFirstYear ||
            year >= shipped::kFirstYear + shipped::kYears)
            return kNoMonthDay;
        const auto offset = static_cast<size_t>(year - shipped::kFirstYear);
        // The year picks the index, so kFirstYear + 3 reads entry 3; a table shorter than kYears
        // has no date for the later years.
        return offset < table->dates.size() ? table->dates[offset] : kNoMonthDay;
    }

    MonthDay afterEaster(int days, int year)
    {
        // Easter-relative rules depend on table 4000, so any year that table lacks has no date for
        // them.
        const MonthDay easter = tableDateOf(4000, year);
        if (!easter.hasDate()) return kNoMonthDay;
        // Counting in sys_days crosses month ends: if the table gives April 20, easter(-46) lands
        // on March 5.
        const chrono::year_month_day date{dayOf(year, easter.month, easter.day) + chrono::days{days}};
        return {static_cast<int>(static_cast<unsigned>(date.month())),
                static_cast<int>(static_cast<unsigned>(date.day()))};
    }

    // The Saturday that ends the last whole week of the month, less three days.
    MonthDay wednesdayOfLastFullWeek(int month, int year)
    {
        // The last Saturday closes the last whole Sunday-to-Saturday week. In April 2024 the
        // Saturdays end on the 27th, which gives Wednesday the 24th.
        return {month, daysOnWeekday(month, year, kSaturday).back() - 3};
    }

} // namespace

std::span<const Definition> catalogue()
{
    // The span views the static array and stays valid for the whole program.
    return kCatalogue;
}

MonthDay dateOf(const Rule& rule, int year)
{
    switch (rule.how) {
    case How::PersonDate:
        return kNoMonthDay;
    case How::Fixed:
        // A fixed date is the same in every year.
        return {rule.month, rule.day};
    case How::NthWeekday:
        return nthWeekdayOf(rule.nth, rule.weekday, rule.month, year);
    case How::Easter:
        return afterEaster(rule.day, year);
    case How::Table:
        return tableDateOf(rule.tableId, year);
    case How::LastFullWeekWednesday:
        return wednesdayOfLastFullWeek(rule.month, year);
    case How::SundayAfterFirstSeptemberMonday:
        // The first Monday plus six days is the next Sunday: in September 2024 that is 2 + 6 = 8.
        // Even a first Monday on the 7th stays within the month.
        return {9, daysOnWeekday(9, year, kMonday).front() + 6};
    case How::TuesdayAfterFirstMonday:
        // In November 2024 the first Monday is the 4th, so this gives the 5th.
        return {rule.month, daysOnWeekday(rule.month, year, kMonday).front() + 1};
    }
    // Reached only for a How value outside the listed enumerators.
    return kNoMonthDay;
}

} // namespace expected

const HolidayTables& shippedTables()
{
    // The function-local static runs this constructor once, on the first call; the recorded
    // messages are dropped, and a failed load leaves the tables not loaded, which callers check
    // with isLoaded().
    struct Loaded {
        Loaded()
        {
            RecordingMessages messages;
            tables.loadHolidayTables(CALENDRA_LIBRARY_FOLDER, messages);
        }
        HolidayTables tables;
    };
    static const Loaded loaded;
    return loaded.tables;
}

void CatalogueFixture::SetUp()
{
    // A failed assertion here ends the test before createDefaults runs against empty tables.
    ASSERT_TRUE(shippedTables().isLoaded());
    // Fills the fixture's own lists; the calendar member already reads the same shared tables.
    createDefaults(definitions, notes, shippedTables());
}

const CEvent& CatalogueFixture::named(std::string_view name) const
{
    // Linear search with an exact, case-sensitive match on the name; the first match wins.
    for (const auto& definition : definitions.definitions()) {
        if (definition->name == name) return *definition;
    }
    throw std::invalid_argument(std::string(name));
}
