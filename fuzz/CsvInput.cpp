/*
 * Drives the CSV import code with arbitrary bytes in two passes. First the decoded text goes
 * through the record reader and both date parsers directly. Then the raw bytes go through a full
 * import into a fresh model. AcceptingQuestions answers every prompt at once and IgnoredMessages
 * drops every message, so the import runs without anyone answering.
 */
#include "CsvInput.h"

#include "CAddressBookImport.h"
#include "CColumnMapping.h"
#include "CCsvReader.h"
#include "CDataModel.h"
#include "CExchangeMessages.h"
#include "CsvDecoder.h"
#include "PersonDateParser.h"

#include <string_view>

namespace {

class AcceptingQuestions : public CImportQuestions {
public:
    FirstLineAnswer askFirstLine(std::string_view, bool) override { return FirstLineAnswer::Label; }
    bool chooseMapping(CColumnMapping& mapping, ImportOptions& options) override
    {
        // Assigns free fields in order and stops at the first one assign refuses.
        for (const ImportField field : mapping.freeFields()) {
            if (!mapping.assign(field)) break;
        }
        options.reminderDays = 3;
        return true;
    }
    DuplicateAnswer askDuplicate(std::string_view, std::string_view) override { return DuplicateAnswer::Yes; }
    bool showProgress(size_t, size_t) override { return true; }
};

class IgnoredMessages : public CExchangeMessages {
public:
    void show(int, std::string_view) override { }
};

void readRecords(std::string_view text)
{
    CCsvReader reader(text);
    CsvRecord record;
    while (reader.next(record)) {
        for (const std::string& field : record.fields) parsePersonDate(field, 2024);
        // Only records of three or more fields feed the parts parser, so indexes 0 to 2 exist.
        if (record.fields.size() >= 3) personDateFromParts(record.fields[0], record.fields[1], record.fields[2]);
    }
}

} // namespace

void readCsvInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A decoding failure skips only the record pass. The import below still gets the raw bytes,
    // not text->utf8.
    if (const auto text = decodeCsvBytes(bytes)) readRecords(text->utf8);
    CDataModel model;
    AcceptingQuestions questions;
    IgnoredMessages messages;
    CAddressBookImport(model, questions, messages).run(bytes, "fuzz.csv", 2024);
}
