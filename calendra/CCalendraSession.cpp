/*
 * Holds the card program's state between open and close: open rebuilds the whole object graph from
 * the library's tables and the data file, generate turns it into month texts (or empty ones when
 * nothing is open), and copyDayText fits each text into the caller's buffer.
 */
#include "CCalendraSession.h"

#include "CDataModel.h"
#include "CDayTexts.h"
#include "CHolidayCalendar.h"
#include "CNoteCalendar.h"
#include "DataFileReader.h"
#include "Dates.h"
#include "HolidayTables.h"
#include "TextBytes.h"
#include "platform/FileNames.h"

#include <cstring>

namespace {

constexpr const char* kDataFileName = "planr32.dat";

} // namespace

// Members are built in declaration order and destroyed in reverse, so each member built on a
// reference to an earlier one (holidays on tables, calendar on model and holidays, texts on notes
// and calendar) must stay below it.
struct CCalendraSession::OpenData {
    HolidayTables tables;
    CHolidayCalendar holidays{tables};
    CDataModel model;
    CNoteCalendar calendar{model.definitions, model.people, holidays};
    CDayTexts texts{model.notes, calendar};
};

CCalendraSession::CCalendraSession(platform::ResourceDirectoryView resources) : resources_(resources)
{
}

CCalendraSession::~CCalendraSession() = default;

bool CCalendraSession::open(const std::string& folder)
{
    close();
    auto data = std::make_unique<OpenData>();
    // Without the tables the holidays that need them simply have no date.
    data->tables.readTables(resources_);

    // The folder is joined as given: a folder without its separator names another file.
    const std::string path = folder + kDataFileName;
    const size_t separator = path.find_last_of("/\\");
    // An empty folder leaves only "planr32.dat", which has no separator to split at, so open
    // fails.
    if (separator == std::string::npos) return false;
    const auto found = platform::findFileIgnoringCase(platform::folderOf(path), path.substr(separator + 1));
    if (!found || readDataFile(*found, {}, data->model).outcome != DataFileReadResult::Outcome::Loaded) {
        return false;
    }
    // The new data replaces the session only after a full read; any earlier return drops it,
    // leaving the session closed by the close() above.
    data_ = std::move(data);
    return true;
}

void CCalendraSession::close()
{
    data_.reset();
}

void CCalendraSession::generate(int month, int year, char** texts, size_t bufferSize) const
{
    if (!data_) {
        for (int day = 1; day <= daysInMonth(month, year); ++day) copyDayText({}, texts[day - 1], bufferSize);
        return;
    }
    const std::vector<std::string> dayTexts = data_->texts.monthTexts(month, year);
    for (size_t day = 0; day < dayTexts.size(); ++day) copyDayText(dayTexts[day], texts[day], bufferSize);
}

void copyDayText(const std::string& text, char* buffer, size_t size)
{
    size_t length = text.size();
    if (length >= size) {
        // Searching from size - 2 keeps the length, newline included, at most size - 1 so the NUL
        // fits: with size 10 and "abc\ndefghijk\n" the newline at 3 is found and 4 bytes are kept.
        const size_t lastLineEnd = text.rfind('\n', size - 2);
        if (lastLineEnd != std::string::npos) {
            length = lastLineEnd + 1;
        } else {
            length = utf8PrefixOfBytes(text, size - 1).size();
        }
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}
