/*
 * Builds a repeatable address book and calendar: three definitions first, then individuals each in
 * a one-person household named "Last, First", then families of two, and last the notes. Each
 * person who is not a household entry gets a birthday note and, where set, an anniversary note,
 * and plain notes fill up to the requested count, which person dates alone can use up.
 */
#include "SampleModel.h"

#include "Dates.h"
#include "SampleNames.h"

#include <string>

namespace {

uint32_t dateOfIndex(int i)
{
    // Days stay within 1 to 28 and years within 1930 to 1999, so each index gives a real date; i =
    // 13 gives 8 February 1943.
    return static_cast<uint32_t>(toJulian(1 + i % 12, 1 + (i * 7) % 28, 1930 + i % 70));
}

CAddress addressOf(int i)
{
    CAddress address;
    // Values cycle with the index, so addresses repeat; i = 1234 gives 344 Elm Street, ZIP 60234
    // and phone 555-2234.
    address.street = std::to_string(10 + i % 900) + " Elm Street";
    address.city = "Springfield";
    address.state = "IL";
    address.zip = std::to_string(60000 + i % 1000);
    address.country = "USA";
    address.phone = "555-" + std::to_string(1000 + i % 9000);
    return address;
}

CPerson& addPerson(CDataModel& model, CFamily& household, int i, uint16_t flags)
{
    // Eight consecutive indices share a last name, and each person takes the household's phone and
    // ID.
    auto person =
        std::make_unique<CPerson>(pickName(kSampleFirstNames, i), pickName(kSampleLastNames, i / 8),
                                  household.address.phone, "", flags, household.id, model.people.allocateId());
    person->birthday = dateOfIndex(i);
    person->email = "person" + std::to_string(i) + "@example.org";
    person->mailingName = person->firstName + " " + person->lastName;
    // The reference is taken before ownership moves into the table; moving the unique_ptr leaves
    // the person in place, so addMember still gets a live object.
    CPerson& added = *person;
    model.people.add(std::move(person));
    household.addMember(added);
    return added;
}

void addNote(CDataModel& model, std::unique_ptr<CReminder> note)
{
    note->id = model.notes.allocateId();
    model.notes.add(std::move(note));
}

void addPeople(CDataModel& model, const SampleModelSize& size)
{
    for (int i = 0; i < size.individuals; ++i) {
        auto household = std::make_unique<CFamily>("", addressOf(i), "", CFamily::kIndividualHousehold,
                                                   model.households.allocateId(), model.people);
        CPerson& person = addPerson(model, *household, i, CPerson::kIndividual);
        household->name = person.lastName + ", " + person.firstName;
        model.households.add(std::move(household));
    }
    for (int f = 0; f < size.families; ++f) {
        const int i = size.individuals + f;
        auto family = std::make_unique<CFamily>(pickName(kSampleLastNames, i), addressOf(i), "family notes",
                                                CFamily::kRealFamily, model.households.allocateId(), model.people);
        // Indices 2i and 2i + 1 lie past every individual's index, keeping e-mail addresses
        // distinct; with 5,000 individuals the first family's members are 10,000 and 10,001.
        CPerson& first = addPerson(model, *family, 2 * i, CPerson::kFamilyMember);
        CPerson& second = addPerson(model, *family, 2 * i + 1, CPerson::kFamilyMember);
        first.anniversary = second.anniversary = dateOfIndex(i + 3);
        model.households.add(std::move(family));
    }
}

// Birthdays of every real person and anniversaries of every family, then plain notes.
void addNotes(CDataModel& model, const SampleModelSize& size)
{
    int made = 0;
    for (const auto& [id, person] : model.people.entries()) {
        // Returning also skips the plain notes.
        if (made >= size.notes) return;
        if (person->isHouseholdEntry()) continue;
        const Date birthday = fromJulian(person->birthday);
        addNote(model, std::make_unique<CReminder>(id, CEvent::kBirthdayId, birthday.month, birthday.day, birthday.year,
                                                   0, 7, 0));
        ++made;
        // The second check keeps the total exact when the birthday took the last place.
        if (person->anniversary != 0 && made < size.notes) {
            const Date wedding = fromJulian(person->anniversary);
            addNote(model, std::make_unique<CReminder>(id, CEvent::kAnniversaryId, wedding.month, wedding.day,
                                                       wedding.year, 0, 14, 0));
            ++made;
        }
    }
    for (int i = 0; made < size.notes; ++i, ++made) {
        auto note = std::make_unique<CReminder>(kNoId, kNoId, 1 + i % 12, 1 + i % 28, 2000 + i % 30, 0,
                                                static_cast<uint16_t>(i % 10), 0);
        note->repeat = static_cast<int16_t>(i % kRepeatTypeCount);
        note->subject = "Note " + std::to_string(i);
        note->message = "Remember to send a card and call in the afternoon.";
        // The person ID cycles from 1 up to model.people.nextId.
        note->people.add(static_cast<uint16_t>(1 + i % model.people.nextId));
        addNote(model, std::move(note));
    }
}

} // namespace

void buildSampleModel(CDataModel& model, const SampleModelSize& size)
{
    model.definitions.add(CEvent::personDate("Birthday", CEvent::kPersonDate, model.definitions.allocateId()));
    model.definitions.add(CEvent::personDate("Anniversary", CEvent::kPersonDate, model.definitions.allocateId()));
    model.definitions.add(CEvent::fixedDate("New Year's Day", CEvent::kHoliday, 1, 1, model.definitions.allocateId(),
                                            CEvent::kDefaultOptions));
    addPeople(model, size);
    addNotes(model, size);
}
