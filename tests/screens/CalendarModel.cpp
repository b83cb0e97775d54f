/*
 * Gives each screen test its own data: a temporary folder holding the registry file, the data file
 * and a win.ini profile, a model seeded with the default catalogue, and the context the screens
 * use. Members are built in declaration order, so the folder exists before the settings and data
 * file use it, and the model, tables and settings exist before the context refers to them. The
 * context's two callbacks count modifications and saves for the tests, and savedModel reads back
 * what was last written to disk.
 */
#include "CalendarModel.h"

#include "CEvent.h"
#include "DefaultCatalogue.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

platform::Registry registryIn(const TempFolder& folder)
{
    // The variable is set, overwriting any earlier value (third argument 1), before
    // defaultFilePath() is asked for the registry path.
    setenv("ALMANORA_REGISTRY", folder.file("registry.reg").c_str(), 1);
    return platform::Registry(platform::Registry::defaultFilePath());
}

} // namespace

CalendarModel::CalendarModel(const std::string& tablesFolder)
    : settings(registryIn(folder)),
      dataFile(model, folder.path(), settings, platform::Profile(folder.file("win.ini")), messages, messages),
      context(model, tables, settings,
              {[this] {
                   ++modifiedCount;
                   dataFile.setDirty();
               },
               [this] {
                   // A save counts only when the data file is dirty at that moment, so two saves
                   // with no change between them add 1, not 2.
                   saveCount += dataFile.dirty() ? 1 : 0;
                   dataFile.saveIfDirty();
               }})
{
    // Tables load before createDefaults so the catalogue it builds can use them; with an empty
    // folder name none are loaded.
    if (!tablesFolder.empty()) tables.loadHolidayTables(tablesFolder, messages);
    createDefaults(model.definitions, model.notes, tables);
}

std::unique_ptr<CDataModel> CalendarModel::savedModel() const
{
    // Reads the whole file as bytes into a fresh model, so the result shows the last save, not
    // unsaved changes in model.
    std::ifstream file(dataFile.dataFilePath(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto saved = std::make_unique<CDataModel>();
    saved->loadFromBytes(bytes);
    return saved;
}

uint16_t CalendarModel::addPerson(const std::string& first, const std::string& last, Date birthday)
{
    // The id is allocated first because the CPerson constructor takes it.
    const uint16_t id = model.people.allocateId();
    auto person = std::make_unique<CPerson>(first, last, "", "", CPerson::kIndividual, 1, id);
    // Stored as a Julian day number; birthdayNote turns it back into a date.
    person->birthday = static_cast<uint32_t>(toJulian(birthday));
    model.people.add(std::move(person));
    return id;
}

CReminder& CalendarModel::add(CReminder note)
{
    // Any id the note had is replaced by a fresh one; the returned reference is to the note the
    // collection holds, so edits through it change the model.
    note.id = model.notes.allocateId();
    return *model.notes.add(std::make_unique<CReminder>(std::move(note)));
}

CReminder& CalendarModel::birthdayNote(uint16_t personId, int noticeDays)
{
    const Date date = fromJulian(static_cast<int32_t>(model.people.lookup(personId)->birthday));
    return add(CReminder(personId, CEvent::kBirthdayId, date.month, date.day, date.year, CEvent::kPersonDate,
                         static_cast<uint16_t>(noticeDays), 0));
}

CReminder& CalendarModel::plainNote(int repeat, Date start, int noticeDays, const std::string& subject)
{
    CReminder note(kNoId, kNoId, start.month, start.day, start.year, 0, static_cast<uint16_t>(noticeDays), 0);
    note.repeat = static_cast<int16_t>(repeat);
    note.subject = subject;
    // Reminds only for a positive notice: 0 days gives remind 0, 3 days gives remind 1.
    note.remind = noticeDays > 0 ? 1 : 0;
    return add(std::move(note));
}

CReminder* CalendarModel::holidayNote(const std::string& name)
{
    // Returns the first match in entry order whose kind has the holiday-own-note bit and whose
    // definition carries that name.
    for (const auto& [id, note] : model.notes.entries()) {
        const CEvent* definition = model.definitions.lookup(note->eventId);
        if ((note->kind & CReminder::kHolidayOwnNote) != 0 && definition != nullptr && definition->name == name) {
            return note.get();
        }
    }
    return nullptr;
}

CReminder& CalendarModel::personHoliday(uint16_t personId, const std::string& name, int noticeDays)
{
    const CEvent* found = nullptr;
    // Scans every definition without stopping, so with duplicate names the last one wins.
    for (const auto& definition : model.definitions.definitions()) {
        if (definition->name == name) {
            found = definition.get();
        }
    }
    const CHolidayCalendar dates(tables);
    // The kind keeps the definition's rule bits and adds the person-holiday bit; the holiday
    // calendar over the tables is passed along for the dates.
    return add(CReminder(personId, *found,
                         static_cast<uint16_t>((found->kind & CEvent::kRuleMask) | CReminder::kPersonHoliday),
                         static_cast<uint16_t>(noticeDays), 0, dates));
}
