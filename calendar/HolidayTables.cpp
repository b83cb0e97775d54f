/*
 * Loads the movable-date tables from a resource library found in a folder, or from a resource
 * directory view, and answers table dates by id and year. Every loader frees the old tables first,
 * then readFrom parses an index resource (version, table count, year count, first year, then one
 * resource key per table), each listed table, and an optional Chinese New Year table. Results are
 * committed only when every part parses, so a failed load leaves nothing loaded. tableDate and
 * chineseNewYear then map a year to an offset into the stored dates.
 */
#include "HolidayTables.h"

#include "ResourceReader.h"
#include "TextBytes.h"
#include "platform/FileNames.h"

#include <algorithm>
#include <utility>

namespace {

// tableId's answer for an index outside the loaded tables.
constexpr uint16_t kNoTableId = 0xFFFF;
constexpr uint16_t kNoDateWord = 0xFFFF; // both words of a stored pair for a year without a date

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A stored pair -> the date it stands for in year: kNoMonthDay for the no-date marker, nothing
// when it is neither that marker nor a real day of that year.
std::optional<MonthDay> tableDateOf(uint16_t month, uint16_t day, int year)
{
    static constexpr int kMonthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Both words must be the marker; a pair like (0xFFFF, 3) falls through and fails the month
    // test, so the whole table is rejected.
    if (month == kNoDateWord && day == kNoDateWord) return kNoMonthDay;
    if (month < 1 || month > 12 || day < 1) return std::nullopt;
    const int length = kMonthLength[month - 1] + ((month == 2 && isLeapYear(year)) ? 1 : 0);
    // For example, (2, 29) stored for 2023 gives length 28, so it returns nothing and the load
    // fails.
    if (day > length) return std::nullopt;
    return MonthDay{month, day};
}

// UTF-8 text -> its first maxCharacters characters, never cut inside a character.
std::string firstCharacters(const std::string& text, size_t maxCharacters)
{
    return std::string(utf8PrefixOfCharacters(text, maxCharacters));
}

} // namespace

bool HolidayTables::loadHolidayTables(platform::UserMessages& messages)
{
    const std::string folder = platform::runningProgramFolder();
    // An empty folder is treated as failure, with the old tables already freed and the user told.
    if (folder.empty()) {
        freeHolidayTables();
        messages.showMessage(kLoadFailedMessage, platform::MessageButtons::Ok);
        return false;
    }
    return loadHolidayTables(folder, messages);
}

bool HolidayTables::loadHolidayTables(const std::string& folder, platform::UserMessages& messages)
{
    // Freeing first means a failed load leaves no tables, not the previous ones.
    freeHolidayTables();
    const std::optional<std::string> path = platform::findFileIgnoringCase(folder, std::string(kLibraryFileName));
    if (path) {
        platform::Module library(*path);
        // Adapts the module's lookup to the find(key) shape readFrom expects, always in RcData
        // resources.
        const auto find = [&library](auto key) { return library.findResource(platform::ResourceType::RcData, key); };
        if (library.isOpen() && readFrom(find)) {
            // The module is kept only on success; otherwise it is dropped at the end of this
            // block.
            library_ = std::move(library);
            return true;
        }
    }
    // Reached when no file matched, the library did not open, or its resources did not parse.
    messages.showMessage(kLoadFailedMessage, platform::MessageButtons::Ok);
    return false;
}

bool HolidayTables::readTables(const platform::ResourceDirectoryView& resources)
{
    freeHolidayTables();
    // Unlike the folder loaders, a failure here shows no message; the caller only gets false.
    return readFrom([&resources](auto key) { return resources.find(platform::ResourceType::RcData, key); });
}

void HolidayTables::freeHolidayTables()
{
    loaded_ = false;
    version_ = years_ = firstYear_ = 0;
    tables_.clear();
    chineseNewYearFirstYear_ = 0;
    chineseNewYears_.clear();
    library_.reset();
}

// Reads the index and every table it lists, each bounded by its own resource's size. Either
// every table is read and kept, or nothing is.
template <typename FindResource>
bool HolidayTables::readFrom(const FindResource& find)
{
    const std::optional<std::span<const uint8_t>> index = find(kIndexResourceName);
    if (!index) return false;
    ResourceReader reader(*index);
    const std::optional<uint16_t> version = reader.readWord();
    const std::optional<uint16_t> count = reader.readWord();
    const std::optional<uint16_t> years = reader.readWord();
    const std::optional<uint16_t> firstYear = reader.readWord();
    // Each table key is one word, so count may not exceed remaining / 2; with 6 bytes left, at
    // most 3 tables. This guarantees every readWord in the loop below has a value.
    if (!firstYear || size_t{*count} > reader.remaining() / 2) return false;
    std::vector<Table> tables;
    tables.reserve(*count);
    for (uint16_t i = 0; i < *count; ++i) {
        const std::optional<std::span<const uint8_t>> bytes = find(*reader.readWord());
        // A missing resource or an unreadable table fails the whole load.
        std::optional<Table> table = bytes ? readTable(*bytes, *firstYear, *years) : std::nullopt;
        if (!table) return false;
        tables.push_back(std::move(*table));
    }
    uint16_t chineseFirstYear = 0;
    std::optional<std::vector<MonthDay>> chineseNewYears;
    // Having no Chinese New Year resource is allowed and leaves an empty list; a resource that
    // does not parse fails the load.
    if (const auto bytes = find(kChineseNewYearResourceName)) {
        chineseNewYears = readYearTable(*bytes, chineseFirstYear);
        if (!chineseNewYears) return false;
    }
    tables_ = std::move(tables);
    chineseNewYearFirstYear_ = chineseFirstYear;
    chineseNewYears_ = chineseNewYears ? std::move(*chineseNewYears) : std::vector<MonthDay>{};
    version_ = *version;
    years_ = *years;
    firstYear_ = *firstYear;
    loaded_ = true;
    return true;
}

std::optional<HolidayTables::Table> HolidayTables::readTable(std::span<const uint8_t> bytes, uint16_t firstYear,
                                                             uint16_t years)
{
    ResourceReader reader(bytes);
    const std::optional<std::string> name = reader.readText();
    const std::optional<uint16_t> id = name ? reader.readWord() : std::nullopt;
    const std::optional<uint16_t> flags = id ? reader.readWord() : std::nullopt;
    if (!flags) return std::nullopt;
    Table table{firstCharacters(*name, kMaxNameCharacters), *id, *flags, {}};
    // Dates are capped at the index's year count and at the pairs the resource holds (4 bytes
    // each): years 200 with 400 bytes left keeps 100, and tableDate gives kNoMonthDay past them.
    const size_t stored = std::min<size_t>(years, reader.remaining() / 4);
    table.dates.reserve(stored);
    for (size_t i = 0; i < stored; ++i) {
        const uint16_t month = *reader.readWord();
        const uint16_t day = *reader.readWord();
        // The pair's own year is passed so 29 February is checked against it.
        const std::optional<MonthDay> date = tableDateOf(month, day, firstYear + static_cast<int>(i));
        if (!date) return std::nullopt;
        table.dates.push_back(*date);
    }
    return table;
}

std::optional<std::vector<MonthDay>> HolidayTables::readYearTable(std::span<const uint8_t> bytes, uint16_t& firstYear)
{
    ResourceReader reader(bytes);
    const std::optional<uint16_t> first = reader.readWord();
    const std::optional<uint16_t> count = first ? reader.readWord() : std::nullopt;
    // Each year takes a 4-byte pair, so count must fit in the bytes left.
    if (!count || size_t{*count} > reader.remaining() / 4) return std::nullopt;
    std::vector<MonthDay> dates;
    dates.reserve(*count);
    for (uint16_t i = 0; i < *count; ++i) {
        const uint16_t month = *reader.readWord();
        const uint16_t day = *reader.readWord();
        const std::optional<MonthDay> date = tableDateOf(month, day, *first + i);
        if (!date) return std::nullopt;
        dates.push_back(*date);
    }
    // firstYear is written only once every pair is valid.
    firstYear = *first;
    return dates;
}

const HolidayTables::Table* HolidayTables::tableAt(int i) const
{
    return (i >= 0 && i < tableCount()) ? &tables_[static_cast<size_t>(i)] : nullptr;
}

uint16_t HolidayTables::tableId(int i) const
{
    const Table* table = tableAt(i);
    return table != nullptr ? table->id : kNoTableId;
}

const std::string& HolidayTables::tableName(int i) const
{
    // A static empty name lets a reference be returned for an index out of range.
    static const std::string kNoName;
    const Table* table = tableAt(i);
    return table != nullptr ? table->name : kNoName;
}

uint16_t HolidayTables::tableFlags(int i) const
{
    const Table* table = tableAt(i);
    return table != nullptr ? table->flags : 0;
}

MonthDay HolidayTables::tableDate(uint16_t tableId, int year) const
{
    const auto table = std::ranges::find(tables_, tableId, &Table::id);
    // Years outside the index's range give no date even when the table holds more entries.
    if (table == tables_.end() || year < firstYear_ || year - firstYear_ >= years_) return kNoMonthDay;
    const auto offset = static_cast<size_t>(year - firstYear_);
    return offset < table->dates.size() ? table->dates[offset] : kNoMonthDay;
}

MonthDay HolidayTables::chineseNewYear(int year) const
{
    // With nothing loaded the first year is 0 and the list empty, so every year gives kNoMonthDay.
    if (year < chineseNewYearFirstYear_) return kNoMonthDay;
    const auto offset = static_cast<size_t>(year - chineseNewYearFirstYear_);
    return offset < chineseNewYears_.size() ? chineseNewYears_[offset] : kNoMonthDay;
}
