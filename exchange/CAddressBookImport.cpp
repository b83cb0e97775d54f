/*
 * Imports address-book people from CSV bytes. run decodes the text, checks the first record, asks
 * whether it holds labels and lets the user settle the mapping, then feeds records to importRecord
 * until the text ends or a step says stop. importRecord screens each record by status, blankness,
 * names and duplicates, and hands the rest to enter, which adds the person and its date notes.
 * Every refusal goes through skip into the summary. The duplicate index and the Yes All / No All
 * answer carry across records.
 */
#include "CAddressBookImport.h"

#include "CCsvReader.h"
#include "CDataModel.h"
#include "CEvent.h"
#include "CExchangeMessages.h"
#include "ColumnMatcher.h"
#include "CsvDecoder.h"
#include "Dates.h"
#include "FieldText.h"
#include "ImportedPerson.h"
#include "IndividualEntry.h"

#include <algorithm>
#include <string>

namespace {

// The page editor's longest notice for a person's date.
constexpr uint16_t kMostNoticeDays = 30;

// The progress window is told of the position once per this many lines.
constexpr size_t kProgressStep = 256;

std::string shownLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) line += ", ";
        line += field;
    }
    return line;
}

bool isBlank(const CsvRecord& record)
{
    for (const std::string& field : record.fields) {
        if (!withoutBlanks(field).empty()) return false;
    }
    return true;
}

} // namespace

CAddressBookImport::CAddressBookImport(CDataModel& model, CImportQuestions& questions, CExchangeMessages& messages)
    : model_(model), questions_(questions), messages_(messages)
{
}

ImportOutcome CAddressBookImport::run(std::string_view bytes, std::string_view path, int thisYear)
{
    const auto text = decodeCsvBytes(bytes);
    if (!text) {
        messages_.show(kNotTextMessage, path);
        return ImportOutcome::BackToFileDialog;
    }
    CCsvReader reader(text->utf8);
    CsvRecord first;
    // next fails only when the decoded text is empty, so this is the case of a file with no first
    // line.
    if (!reader.next(first)) {
        messages_.show(kReadFailedMessage, path);
        return ImportOutcome::BackToFileDialog;
    }
    if (first.status != CsvRecordStatus::Complete) {
        messages_.show(kNotTextMessage, path);
        return ImportOutcome::BackToFileDialog;
    }
    ColumnProposal proposal = matchColumns(first.fields);
    const FirstLineAnswer kind = questions_.askFirstLine(shownLine(first.fields), proposal.recognised > 0);
    if (kind == FirstLineAnswer::Cancel) return ImportOutcome::BackToFileDialog;
    // The proposal is used only when the first line holds labels; for a data line every column
    // starts open.
    CColumnMapping mapping(first.fields, kind == FirstLineAnswer::Label ? std::move(proposal) : ColumnProposal{});
    if (!questions_.chooseMapping(mapping, options_)) return ImportOutcome::BackToFileDialog;

    const std::vector<ImportField> fields = mapping.mapping();
    // The index is built after the dialogs, from the people already in the model. enter adds each
    // new person to it, so two equal lines in one file also count as duplicates.
    duplicates_.emplace(model_.people);
    // A first line of labels is not imported, but a first line of data is. The loop then goes on
    // from the second record.
    bool goOn = kind == FirstLineAnswer::Label || importRecord(first, fields, thisYear);
    CsvRecord record;
    for (size_t count = 1; goOn && reader.next(record); ++count) {
        goOn = importRecord(record, fields, thisYear);
        // Progress is shown once every kProgressStep records (at count 256, 512, and so on). A
        // false answer from the progress window ends the import after the record just handled.
        if (goOn && count % kProgressStep == 0) goOn = questions_.showProgress(reader.position(), text->utf8.size());
    }
    summary_.stoppedEarly = !goOn;
    return ImportOutcome::Imported;
}

bool CAddressBookImport::importRecord(const CsvRecord& record, const std::vector<ImportField>& mapping, int thisYear)
{
    if (record.status != CsvRecordStatus::Complete) {
        skip(record.firstLine, LineIssue::Unreadable);
        return true;
    }
    // A blank line is passed over with no report and no skipped count.
    if (isBlank(record)) return true;
    ImportedPerson imported = readImportedPerson(record.fields, mapping, thisYear);
    const CPerson& person = *imported.person;
    if (person.firstName.empty() || person.lastName.empty()) {
        skip(record.firstLine, LineIssue::NoName);
        return true;
    }
    bool endImport = false;
    if (!acceptDuplicate(person, endImport)) {
        skip(record.firstLine, LineIssue::Duplicate);
        return !endImport;
    }
    if (!enter(imported)) {
        skip(record.firstLine, LineIssue::AddressBookFull);
        // A full address book ends the whole import once this line is reported.
        return false;
    }
    ++summary_.taken;
    // A line whose date was left out still counts as taken. Its report does not add to the skipped
    // count.
    if (imported.unreadableDate) summary_.reports.push_back({record.firstLine, LineIssue::DateLeftOut});
    return true;
}

bool CAddressBookImport::acceptDuplicate(const CPerson& person, bool& endImport)
{
    if (!duplicates_->contains(person)) return true;
    if (allDuplicates_) return *allDuplicates_;
    switch (questions_.askDuplicate(person.firstName, person.lastName)) {
    case DuplicateAnswer::Yes:
        return true;
    case DuplicateAnswer::YesAll:
        allDuplicates_ = true;
        return true;
    case DuplicateAnswer::No:
        return false;
    case DuplicateAnswer::NoAll:
        allDuplicates_ = false;
        return false;
    case DuplicateAnswer::Cancel:
        break;
    }
    endImport = true;
    return false;
}

bool CAddressBookImport::enter(ImportedPerson& imported)
{
    // The dates are read here, before imported.person is moved away below.
    const uint32_t birthday = imported.person->birthday;
    const uint32_t anniversary = imported.person->anniversary;
    const unsigned notesNeeded = (birthday != 0 ? 1u : 0u) + (anniversary != 0 ? 1u : 0u);
    // Note IDs are checked before the person is added, so a person never goes in without its
    // notes. With nextId at kLastValidId and two dates, kLastValidId + 2 > kLastValidId + 1
    // refuses the line.
    if (model_.notes.nextId + notesNeeded > kLastValidId + 1u) return false;
    CPerson* person =
        addIndividual(model_.people, model_.households, std::move(imported.person), std::move(imported.address));
    if (person == nullptr) return false;
    duplicates_->add(*person);
    if (birthday != 0) addDateNote(person->id, CEvent::kBirthdayId, birthday);
    if (anniversary != 0) addDateNote(person->id, CEvent::kAnniversaryId, anniversary);
    return true;
}

void CAddressBookImport::addDateNote(uint16_t personId, uint16_t definitionId, uint32_t jdn)
{
    const CEvent* definition = model_.definitions.lookup(definitionId);
    // When the definition is not found, the note's kind falls back to kPersonDate.
    const auto kind = static_cast<uint16_t>(definition != nullptr ? definition->kind : CEvent::kPersonDate);
    const Date date = fromJulian(static_cast<int32_t>(jdn));
    // The notice is capped at kMostNoticeDays, and a reminderDays of 0 gives a note with remind
    // off.
    const auto notice = std::min(options_.reminderDays, kMostNoticeDays);
    auto note = std::make_unique<CReminder>(personId, definitionId, date.month, date.day, date.year, kind, notice,
                                            model_.notes.allocateId());
    note->remind = options_.reminderDays > 0 ? 1 : 0;
    model_.notes.add(std::move(note));
}

void CAddressBookImport::skip(size_t line, LineIssue issue)
{
    ++summary_.skipped;
    summary_.reports.push_back({line, issue});
}
