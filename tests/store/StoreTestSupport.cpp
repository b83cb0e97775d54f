/*
 * Writes the byte images the file tests compare against, supplies a fixed date source, builds one
 * sample model that covers every person type, definition form and note repeat value, and compares
 * two models field by field. sampleModel fills the model in a fixed order, because IDs come from
 * each list's allocateId and the holiday notes made while adding definitions take the first note
 * IDs before addNotes runs. expectSameModel compares people, households, definitions and notes,
 * each with its nextId, and stops a section with ASSERT when the ID lists differ.
 */
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// Low byte first: 0x1234 is written as 34 12.
ByteBuilder& ByteBuilder::word(uint16_t value)
{
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
}

// Low word first, each word low byte first: 0x00010002 becomes 02 00 01 00.
ByteBuilder& ByteBuilder::dword(uint32_t value)
{
    word(static_cast<uint16_t>(value & 0xFFFF));
    return word(static_cast<uint16_t>(value >> 16));
}

ByteBuilder& ByteBuilder::text(std::string_view value)
{
    // One length byte, then the raw bytes with no terminator; the length counts bytes, so "Müller"
    // in UTF-8 is 7.
    bytes_.push_back(static_cast<uint8_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
}

ByteBuilder& ByteBuilder::newClass(uint16_t schema, std::string_view name)
{
    // A new class is the word 0xFFFF, the schema and the name's length, then the name:
    // newClass(200, "CPerson") gives FF FF C8 00 07 00 and "CPerson".
    word(0xFFFF).word(schema).word(static_cast<uint16_t>(name.size()));
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    return *this;
}

ByteBuilder& ByteBuilder::bytes(const Bytes& more)
{
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
}

MonthDay FakeDefinitionDates::dateIn(const CEvent& definition, int) const
{
    // Any definition with a rule dates to 10 April in every year.
    if (definition.hasRule()) return {4, 10};
    return {definition.month, definition.day};
}

namespace {

CPerson& addIndividual(CDataModel& model, std::string first, std::string last)
{
    // The household ID is taken first so the person can carry it, and each individual gets a
    // household of its own.
    const uint16_t familyId = model.households.allocateId();
    auto person = std::make_unique<CPerson>(first, last, "555-0100", "likes tulips", CPerson::kIndividual, familyId,
                                            model.people.allocateId());
    person->mailingName = first + " " + last;
    person->email = first + "@example.org";
    person->emailAlias = first;
    CPerson& added = *model.people.add(std::move(person));
    CAddress address;
    // A line break inside the street and text in the seventh address line must both survive a
    // store and load.
    address.street = "1 Elm Street\r\nFlat 2";
    address.city = "Ashford";
    address.extra = "seventh line";
    auto household = std::make_unique<CFamily>(last + ", " + first, address, "", CFamily::kIndividualHousehold,
                                               familyId, model.people);
    household->addMember(added);
    model.households.add(std::move(household));
    return added;
}

void addFamily(CDataModel& model)
{
    CAddress address;
    address.street = "9 Oak Lane";
    address.phone = "555-0199";
    const uint16_t familyId = model.households.allocateId();
    CFamily& family = *model.households.add(
        std::make_unique<CFamily>("Müller", address, "cousins", CFamily::kRealFamily, familyId, model.people));
    // Both members carry the one family ID taken above.
    for (const char* first : {"Carl", "Dörte"}) {
        auto person = std::make_unique<CPerson>(first, "Müller", "", "", CPerson::kFamilyMember, familyId,
                                                model.people.allocateId());
        person->altMailingName = "The Müllers";
        family.addMember(*model.people.add(std::move(person)));
    }
}

void addDefinitions(CDataModel& model, const DefinitionDates& dates)
{
    CEventList& list = model.definitions;
    // Added without the notes list, so these two definitions make no notes.
    list.add(CEvent::personDate("Birthday", CEvent::kPersonDate, list.allocateId()));
    list.add(CEvent::personDate("Anniversary", CEvent::kPersonDate, list.allocateId()));
    list.add(CEvent::fixedDate("New Year's Day", CEvent::kHoliday, 1, 1, list.allocateId(), 7), model.notes, dates);
    list.add(CEvent::nthWeekdayDate("Mother's Day", CEvent::kHoliday | CEvent::kNthWeekday, 2, 0, 5, list.allocateId()),
             model.notes, dates);
    list.add(CEvent::tableDate("Passover", CEvent::kHoliday | CEvent::kTableDate, 4003, list.allocateId()), model.notes,
             dates);
    CEvent& goodFriday = list.add(
        CEvent::fixedDate("Good Friday", CEvent::kHoliday | CEvent::kEasterRelative, -1, -2, list.allocateId(), 7),
        model.notes, dates);
    // Set after adding, through the reference add returns, so the note for this holiday was
    // already made.
    goodFriday.occasion = 5;
}

void addNotes(CDataModel& model, uint16_t ann, uint16_t carl, uint16_t dorte)
{
    CReminderList& notes = model.notes;
    std::vector<CReminder*> byRepeat;
    // One note for each repeat value from 0 to 10, all for Ann on 7 March 2000 plus the repeat in
    // days.
    for (int16_t repeat = 0; repeat <= 10; ++repeat) {
        auto note = std::make_unique<CReminder>(ann, kNoId, 3, 7 + repeat, 2000, 0, 3, notes.allocateId());
        note->repeat = repeat;
        note->subject = "Note " + std::to_string(repeat);
        note->message = "Bring a card \xE2\x80\x94 and cake";
        // Only note 9 gets an end date and only note 2 a mark date, so a non-zero value that moves
        // to the wrong note shows up.
        note->endDate = repeat == 9 ? 2451700u : 0u;
        note->markDate = repeat == 2 ? 2451600u : 0u;
        if (repeat == 4) note->people.add(carl);
        // Note 4 gains a second person and note 5 ends up with none.
        if (repeat == 5) note->people.clear();
        byRepeat.push_back(notes.add(std::move(note)));
    }
    // The weekly note continues as the every-other-week one: two segments of one series.
    byRepeat[9]->seriesNextId = byRepeat[10]->id;
    byRepeat[10]->seriesPrevId = byRepeat[9]->id;
    notes.add(
        std::make_unique<CReminder>(ann, CEvent::kBirthdayId, 6, 15, 1960, CEvent::kPersonDate, 7, notes.allocateId()));
    auto anniversary = std::make_unique<CReminder>(carl, CEvent::kAnniversaryId, 8, 20, 1985, CEvent::kPersonDate, 14,
                                                   notes.allocateId());
    anniversary->people.add(dorte);
    notes.add(std::move(anniversary));
}

auto personFields(const CPerson& p)
{
    // std::tie holds references, so == compares the live fields; a field left out of these lists
    // is never checked by the round-trip tests.
    return std::tie(p.firstName, p.lastName, p.id, p.familyId, p.phone, p.flags, p.birthday, p.anniversary,
                    p.additionalInfo, p.mailingName, p.altMailingName, p.email, p.emailAlias);
}

auto addressFields(const CAddress& a)
{
    return std::tie(a.street, a.city, a.state, a.zip, a.country, a.phone, a.extra);
}

auto familyFields(const CFamily& f)
{
    return std::tie(f.name, f.id, f.entryPersonId, f.flags, f.additionalInfo, f.members.nextId);
}

auto eventFields(const CEvent& e)
{
    return std::tie(e.id, e.name, e.month, e.day, e.kind, e.options, e.nth, e.weekday, e.tableId, e.occasion);
}

auto noteFields(const CReminder& n)
{
    return std::tie(n.startDate, n.endDate, n.markDate, n.id, n.seriesPrevId, n.seriesNextId, n.people, n.eventId,
                    n.kind, n.noticeDays, n.remind, n.subject, n.message, n.repeat);
}

void expectSamePeople(const CPersonList& expected, const CPersonList& actual)
{
    EXPECT_EQ(expected.nextId, actual.nextId);
    // The loop below looks up each expected ID in actual, so it only runs once the ID lists match.
    ASSERT_EQ(expected.ids(), actual.ids());
    for (const auto& [id, person] : expected.entries()) {
        EXPECT_TRUE(personFields(*person) == personFields(*actual.lookup(id))) << "person " << id;
    }
}

} // namespace

CDataModel sampleModel()
{
    CDataModel model;
    const FakeDefinitionDates dates;
    addDefinitions(model, dates);
    const uint16_t ann = addIndividual(model, "Ann", "Smith").id;
    addIndividual(model, "Zoë", "Åberg");
    addFamily(model);
    model.people.lookup(ann)->birthday = 2437101; // 15 June 1960
    // The names are cased differently from the stored ones, so this relies on findByName matching
    // regardless of case, including non-ASCII letters.
    addNotes(model, ann, model.people.findByName("carl", "MÜLLER")->id, model.people.findByName("dörte", "müller")->id);
    return model;
}

void expectSameModel(const CDataModel& expected, const CDataModel& actual)
{
    expectSamePeople(expected.people, actual.people);

    EXPECT_EQ(expected.households.nextId, actual.households.nextId);
    ASSERT_EQ(expected.households.ids(), actual.households.ids());
    for (const auto& [id, family] : expected.households.entries()) {
        const CFamily& other = *actual.households.lookup(id);
        EXPECT_TRUE(familyFields(*family) == familyFields(other)) << "household " << id;
        EXPECT_TRUE(addressFields(family->address) == addressFields(other.address)) << "household " << id;
        // Members are compared only by ID; their fields are checked through the people list.
        EXPECT_EQ(family->members.ids(), other.members.ids()) << "household " << id;
    }

    EXPECT_EQ(expected.definitions.nextId, actual.definitions.nextId);
    EXPECT_EQ(expected.definitions.tablesVersion, actual.definitions.tablesVersion);
    ASSERT_EQ(expected.definitions.size(), actual.definitions.size());
    // Definitions are compared by position in the list, so their order must survive a round trip
    // too.
    for (size_t i = 0; i < expected.definitions.size(); ++i) {
        EXPECT_TRUE(eventFields(*expected.definitions.definitions()[i]) ==
                    eventFields(*actual.definitions.definitions()[i]))
            << "definition " << i;
    }

    EXPECT_EQ(expected.notes.nextId, actual.notes.nextId);
    ASSERT_EQ(expected.notes.ids(), actual.notes.ids());
    for (const auto& [id, note] : expected.notes.entries()) {
        EXPECT_TRUE(noteFields(*note) == noteFields(*actual.notes.lookup(id))) << "note " << id;
    }
}

ArchiveErrorKind loadErrorKind(const Bytes& bytes, LegacyLayout legacy)
{
    CDataModel model;
    try {
        model.loadFromBytes(bytes, legacy);
    } catch (const ArchiveError& error) {
        return error.kind();
    }
    // A load that succeeds is recorded as a failure here; EndOfFile is only returned to give the
    // caller a value.
    ADD_FAILURE() << "the data loaded";
    return ArchiveErrorKind::EndOfFile;
}
