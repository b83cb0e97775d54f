#include "CalendarModel.h"

#include "CEvent.h"
#include "DefaultCatalogue.h"

#include <memory>
#include <utility>

CalendarModel::CalendarModel()
    : settings(platform::Registry(folder.file("registry.reg"))),
      context(model, tables, settings, [this] { ++modifiedCount; })
{
    createDefaults(model.definitions, model.notes, tables);
}

uint16_t CalendarModel::addPerson(const std::string& first, const std::string& last, Date birthday)
{
    const uint16_t id = model.people.allocateId();
    auto person = std::make_unique<CPerson>(first, last, "", "", CPerson::kIndividual, 1, id);
    person->birthday = static_cast<uint32_t>(toJulian(birthday));
    model.people.add(std::move(person));
    return id;
}

CReminder& CalendarModel::add(CReminder note)
{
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
    note.remind = noticeDays > 0 ? 1 : 0;
    return add(std::move(note));
}

CReminder* CalendarModel::holidayNote(const std::string& name)
{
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
    for (const auto& definition : model.definitions.definitions()) {
        if (definition->name == name) {
            found = definition.get();
        }
    }
    const CHolidayCalendar dates(tables);
    return add(CReminder(personId, *found,
                         static_cast<uint16_t>((found->kind & CEvent::kRuleMask) | CReminder::kPersonHoliday),
                         static_cast<uint16_t>(noticeDays), 0, dates));
}
