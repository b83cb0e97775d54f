#pragma once

#include "CColumnMapping.h"
#include "CDuplicateIndex.h"
#include "CImportQuestions.h"
#include "ImportField.h"
#include "ImportSummary.h"

#include <optional>
#include <string_view>
#include <vector>

class CCsvReader;
class CDataModel;
class CExchangeMessages;
struct CsvRecord;
struct ImportedPerson;

enum class ImportOutcome {
    Imported,         // the file was read; the summary says what was entered
    BackToFileDialog, // refused or given up before any line was entered
};

// Adds the people of a comma-separated file to the address book, each as a new individual with
// its one-person household and, for an imported birthday or anniversary, the date's note as the
// page editor makes it. Only whole people are entered, and nothing already there changes; the
// caller saves the model when anything was taken.
class CAddressBookImport {
public:
    static constexpr int kReadFailedMessage = 5304; // the file has no first line
    static constexpr int kNotTextMessage = 5312;
    static constexpr int kImportedMessage = 5402;

    CAddressBookImport(CDataModel& model, CImportQuestions& questions, CExchangeMessages& messages);

    // The file's whole bytes (`path` names it in messages): the first line's check and question,
    // the mapping, then every data line. thisYear places two-digit years.
    ImportOutcome run(std::string_view bytes, std::string_view path, int thisYear);

    const ImportSummary& summary() const { return summary_; }

private:
    // One data line; false when the import ends after it.
    bool importRecord(const CsvRecord& record, const std::vector<ImportField>& mapping, int thisYear);
    // Whether the line's person is to be entered; may ask, and may end the import.
    bool acceptDuplicate(const CPerson& person, bool& endImport);
    // Enters the person with its household and date notes; false when an ID ran out.
    bool enter(ImportedPerson& imported);
    void addDateNote(uint16_t personId, uint16_t definitionId, uint32_t jdn);
    void skip(size_t line, LineIssue issue);

    CDataModel& model_;
    CImportQuestions& questions_;
    CExchangeMessages& messages_;
    ImportSummary summary_;
    ImportOptions options_;
    std::optional<CDuplicateIndex> duplicates_;
    std::optional<bool> allDuplicates_; // Yes All (true) or No All (false) once chosen
};
