#pragma once

// The movable-date tables: for each holiday no rule can date (Easter, the Jewish, Muslim,
// Orthodox and Chinese holidays), its date in each year of a fixed span. They are resources of
// libCalendra.so; the planner loads them at start and keeps the library loaded for the run.

#include "Dates.h"
#include "platform/Module.h"
#include "platform/ResourceDirectoryView.h"
#include "platform/UserMessages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class HolidayTables {
public:
    // "Error accessing Calendra.DLL. Contact Technical Support."
    static constexpr int kLoadFailedMessage = 5306;
    static constexpr std::string_view kLibraryFileName = "libCalendra.so";
    static constexpr std::string_view kIndexResourceName = "EVENTS";
    // Chinese New Year of every year 1880-2100, outside the index: WORD first year, WORD count,
    // then a WORD month, WORD day pair per year. A library without it still loads.
    static constexpr std::string_view kChineseNewYearResourceName = "CHINESENEWYEAR";
    static constexpr size_t kMaxNameCharacters = 31;

    // Loads the tables from libCalendra.so in the running program's folder (found ignoring the
    // file name's case) and keeps the library loaded. Any failure (file missing, library not
    // loadable, a resource missing or too short, a date that is not one) shows message 5306
    // once and returns false with no tables held.
    bool loadHolidayTables(platform::UserMessages& messages);
    // The same from libCalendra.so in folder (an empty folder is the current one).
    bool loadHolidayTables(const std::string& folder, platform::UserMessages& messages);

    // The same from resources already at hand (the library's own), showing nothing on failure.
    bool readTables(const platform::ResourceDirectoryView& resources);

    // Forgets the tables and unloads the library.
    void freeHolidayTables();

    bool isLoaded() const { return loaded_; }

    // The index's version (what the holiday definitions store as their tables version), the
    // years each table covers and the first of them; 0 when nothing is loaded.
    uint16_t version() const { return version_; }
    uint16_t yearsPerTable() const { return years_; }
    uint16_t firstYear() const { return firstYear_; }

    // Tables in index order; i from 0 to tableCount() - 1. An i outside that range gives the id
    // 0xFFFF, an empty name and no flags.
    int tableCount() const { return static_cast<int>(tables_.size()); }
    uint16_t tableId(int i) const;
    const std::string& tableName(int i) const;
    uint16_t tableFlags(int i) const;

    // The date of the table with that id in year; kNoMonthDay when no table has the id, the year
    // lies outside the tables' span, or the table holds no date for it (a stored 0xFFFF/0xFFFF).
    MonthDay tableDate(uint16_t tableId, int year) const;

    // Chinese New Year in year from the library's year table; kNoMonthDay for a year it does
    // not cover (or when the library carries none).
    MonthDay chineseNewYear(int year) const;

private:
    struct Table {
        std::string name; // at most kMaxNameCharacters characters
        uint16_t id;      // the id tableDate looks tables up by
        uint16_t flags;   // 0x0100 Jewish holidays, 0x8000 regional and other faiths'
        std::vector<MonthDay>
            dates; // from firstYear on, kNoMonthDay for none; at most yearsPerTable, fewer when the resource is shorter
    };

    template <typename FindResource>
    bool readFrom(const FindResource& find);
    static std::optional<Table> readTable(std::span<const uint8_t> bytes, uint16_t firstYear, uint16_t years);
    // Reads a year table; nothing when it is cut short or holds a date that is no day.
    static std::optional<std::vector<MonthDay>> readYearTable(std::span<const uint8_t> bytes, uint16_t& firstYear);
    const Table* tableAt(int i) const;

    bool loaded_ = false;
    uint16_t version_ = 0;
    uint16_t years_ = 0;
    uint16_t firstYear_ = 0;
    std::vector<Table> tables_;
    uint16_t chineseNewYearFirstYear_ = 0;
    std::vector<MonthDay> chineseNewYears_; // from chineseNewYearFirstYear_ on, one a year
    std::optional<platform::Module> library_;
};
