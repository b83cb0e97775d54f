/*
 * Tests the record collections of the data model: case-insensitive text comparison, the people
 * list with its lookups, sorting and ownership, households and their entry persons, the reminder
 * notes, and the registry of record classes. Fixture tests start from a fresh sampleModel, so each
 * one may add or remove freely. The other tests build small lists by hand. The people list owns
 * its records, while a family's members list only refers to people held there, so removals are
 * checked on both sides.
 */
#include "StoreTestSupport.h"
#include "TextCompare.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(TextCompare, IgnoresCaseOfWindows1252Letters)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"smith", "SMITH", 0},
        {"\xC3\x80\xC3\x9E", "\xC3\xA0\xC3\xBE", 0},                                 // ÀÞ àþ
        {"\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", "\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF", 0}, // ŠŒŽŸ šœžÿ
        {"\xC3\x97", "\xC3\xB7", -1}, // × is no letter: it stays below ÷
        {"abc", "ABD", -1},
        {"Ab", "a", 1},
        {"", "a", -1},
        {"z", "\xC3\xA4", -1},            // ä after every ASCII letter, as in the code page
        {"\xE2\x82\xAC", "\xC5\xA1", -1}, // € (0x80) before š (0x9A)
        {"\xC3\xBF", "\xE5\x8C\x97", -1}, // ÿ before a character the code page lacks
        {"\xFF", "\xE5\x8C\x97", 1},      // a stray byte after everything
        {"\xC3", "\xC3\xA4", 1},          // a cut sequence is a stray byte
    };
    for (const Case& c : cases) {
        const int result = TextCompare::compare(c.a, c.b);
        // Only the sign of the result counts. (r > 0) - (r < 0) maps it to -1, 0 or 1, and the
        // reversed call must give the opposite sign.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        const int reverse = TextCompare::compare(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

class PeopleListTest : public ::testing::Test {
protected:
    void SetUp() override { model = sampleModel(); }
    CDataModel model;
};

TEST_F(PeopleListTest, FindByNameIgnoresCaseAndNeedsBothNames)
{
    // Names match whatever their case, the non-ASCII Ë and Å included.
    EXPECT_EQ(model.people.findByName("ZOË", "åberg"), model.people.lookup(2));
    EXPECT_EQ(model.people.findByName("ann", "SMITH"), model.people.lookup(1));
    // Both names must belong to one person. This first name and this last name each exist, but on
    // different people.
    EXPECT_EQ(model.people.findByName("Ann", "Åberg"), nullptr);
    EXPECT_EQ(CPersonList().findByName("Ann", "Smith"), nullptr);
}

TEST_F(PeopleListTest, SortedIdsLeaveOutHouseholdEntries)
{
    // People: 1 Ann Smith, 2 Zoë Åberg, 3 the Müller entry, 4 Carl Müller, 5 Dörte Müller.
    EXPECT_EQ(model.people.sortedIds(false), (std::vector<uint16_t>{1, 4, 5, 2}));
    // With true the order goes by last name first, as displayName does, with Åberg after the ASCII
    // letters. With false it goes by first names: Ann, Carl, Dörte, Zoë. Id 3, the household
    // entry, is absent from both.
    EXPECT_EQ(model.people.sortedIds(true), (std::vector<uint16_t>{4, 5, 1, 2}));
    CPersonList onlyEntries;
    onlyEntries.add(std::make_unique<CPerson>("X", "X", "", "", CPerson::kHouseholdEntry, 1, 1));
    // A list that holds only household entries sorts to nothing.
    EXPECT_TRUE(onlyEntries.sortedIds(true).empty());
    EXPECT_EQ(CPersonList::displayName(*model.people.lookup(1), true), "Smith, Ann");
    EXPECT_EQ(CPersonList::displayName(*model.people.lookup(1), false), "Ann Smith");
}

TEST_F(PeopleListTest, OwningListHandsOverWhatItDoesNotDelete)
{
    // With false the record is handed back to the caller instead of being deleted.
    std::unique_ptr<CPerson> ann = model.people.remove(1, false);
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(model.people.lookup(1), nullptr);
    // Person 2 leaves household 2 first. Removing it with true then deletes it, so nothing comes
    // back.
    ASSERT_TRUE(model.households.lookup(2)->removeMember(2));
    EXPECT_EQ(model.people.remove(2, true), nullptr);
    // Id 4 is already taken, so add refuses and returns null. Adding Ann back under her freed id 1
    // succeeds.
    EXPECT_EQ(model.people.add(std::make_unique<CPerson>("Dup", "Key", "", "", 0, kNoId, 4)), nullptr);
    EXPECT_NE(model.people.add(std::move(ann)), nullptr);
    // A referring list forgets, never deletes: the person lives on in the people list.
    CFamily& household = *model.households.lookup(1);
    // members refers to people without owning them. Removal returns null even with true, and Ann
    // stays in the people list.
    EXPECT_EQ(household.members.remove(1, true), nullptr);
    EXPECT_EQ(model.people.lookup(1)->firstName, "Ann");
}

TEST(Households, RealFamilyGetsItsEntryPerson)
{
    CPersonList people;
    people.nextId = 12;
    CAddress address;
    address.phone = "555-0199";
    // Building a real family allocates its household entry person from people.nextId, 12 here, and
    // adds it both to people and to the family's members.
    const CFamily family("Lee", address, "neighbours", CFamily::kRealFamily, 3, people);
    const CPerson* entry = people.lookup(12);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(people.nextId, 13);
    EXPECT_EQ(family.entryPersonId, 12);
    EXPECT_EQ(family.members.lookup(12), entry);
    // The entry person is not a real member, so a family that holds only its entry has none.
    EXPECT_EQ(family.firstRealMemberId(), kNoId);
    // The entry copies the family name into both names, and takes its phone from the address. It
    // gets the note text as additional info, is flagged as a household entry, and points back at
    // family 3.
    EXPECT_EQ(
        std::tie(entry->firstName, entry->lastName, entry->phone, entry->additionalInfo, entry->flags, entry->familyId),
        std::make_tuple("Lee", "Lee", "555-0199", "neighbours", CPerson::kHouseholdEntry, uint16_t{3}));
}

// A family holds 26 entries: its household entry and 25 members.
TEST(Households, AddMemberStopsAtTwentySixEntries)
{
    CPersonList people;
    CFamily family("Lee", CAddress(), "", CFamily::kRealFamily, 1, people);
    // Twenty-five members bring the family, with its household entry, to 26 entries.
    for (int i = 0; i < 25; ++i) {
        CPerson& member = *people.add(std::make_unique<CPerson>("M", "Lee", "", "", 0, 1, people.allocateId()));
        ASSERT_EQ(family.addMember(member), AddMemberResult::Added) << i;
    }
    CPerson& extra = *people.add(std::make_unique<CPerson>("X", "Lee", "", "", 0, 1, people.allocateId()));
    // The twenty-sixth real member is refused.
    EXPECT_EQ(family.addMember(extra), AddMemberResult::FamilyFull);
    // Removing member 2 frees a place. A second removal fails, as it is already gone.
    ASSERT_TRUE(family.removeMember(2));
    EXPECT_FALSE(family.removeMember(2));
    // Person 3 is already a member, so it is refused as IdInUse even though there is room.
    EXPECT_EQ(family.addMember(*people.lookup(3)), AddMemberResult::IdInUse);
    EXPECT_EQ(family.addMember(extra), AddMemberResult::Added);
    // With 2 gone, 3 is the first real member, and the entry is skipped.
    EXPECT_EQ(family.firstRealMemberId(), 3);
}

TEST_F(PeopleListTest, RemoveFamilyTakesItsPeopleAlong)
{
    // Three households exist, but only one of them is counted as a family.
    EXPECT_EQ(model.households.countFamilies(), 1u);
    // Notes are cleared for the family's members before removeFamily, which takes those members
    // out of the people list.
    model.notes.removeForPeople(model.households.lookup(3)->members);
    model.households.removeFamily(3, model.people);
    EXPECT_EQ(model.households.lookup(3), nullptr);
    // Persons 3, 4 and 5 leave together with their family.
    EXPECT_EQ(model.people.ids(), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(model.households.countFamilies(), 0u);
    for (const auto& [id, note] : model.notes.entries()) {
        for (const uint16_t personId : note->people) EXPECT_LE(personId, 2) << "note " << id;
    }
}

class RecordingList : public NameListSink {
public:
    void clear() override { lines.clear(); }
    void addItem(const std::string& text, uint16_t data) override { lines.emplace_back(text, data); }
    // Starts with a stale line, so the tests show that filling clears the list first.
    std::vector<std::pair<std::string, uint16_t>> lines{{"stale", 0}};
};

TEST_F(PeopleListTest, NameListShowsHouseholdsInNameOrder)
{
    RecordingList list;
    model.households.fillNameList(list, model.people);
    using Line = std::pair<std::string, uint16_t>;
    // Lines follow name order. Each household's entry line comes before its members, and Åberg
    // comes after Smith, as in TextCompare.
    EXPECT_EQ(list.lines,
              (std::vector<Line>{
                  {"Müller", 3}, {"Müller, Carl", 4}, {"Müller, Dörte", 5}, {"Smith, Ann", 1}, {"Åberg, Zoë", 2}}));
    CFamilyList none;
    none.fillNameList(list, model.people);
    // An empty list still leaves one line, with kNoId as its data.
    EXPECT_EQ(list.lines, (std::vector<Line>{{"dummystring", kNoId}}));
    // Household ids follow the same name order: 3 for Müller, then 1, then 2.
    EXPECT_EQ(model.households.sortedIds(), (std::vector<uint16_t>{3, 1, 2}));
}

namespace {

// Builds a note with the given id, event and people, for the caller to hand to a list.
std::unique_ptr<CReminder> noteFor(uint16_t id, uint16_t eventId, CPersonIDArray people)
{
    auto note = std::make_unique<CReminder>();
    note->id = id;
    note->eventId = eventId;
    note->people = std::move(people);
    return note;
}

} // namespace

// Taking person 7 off the notes: which notes go and which only lose the person.
TEST(Notes, RemovePersonDeletesOrShortensNotes)
{
    CReminderList notes;
    notes.add(noteFor(1, CEvent::kBirthdayId, {7, 8}));
    notes.add(noteFor(2, CEvent::kAnniversaryId, {7}));
    notes.add(noteFor(3, CEvent::kAnniversaryId, {8, 7}));
    notes.add(noteFor(4, kNoId, {7, 7}));
    notes.add(noteFor(5, 12, {7, 9}));
    notes.add(noteFor(6, kNoId, {8}));
    notes.add(noteFor(7, kNoId, {}));
    // Notes 1, 2 and 4 go. Notes 3 and 5 keep only their other person. Notes 6 and 7, which never
    // held person 7, stay as they were.
    notes.removePerson(7);
    EXPECT_EQ(notes.ids(), (std::vector<uint16_t>{3, 5, 6, 7}));
    EXPECT_EQ(notes.lookup(3)->people, (CPersonIDArray{8}));
    EXPECT_EQ(notes.lookup(5)->people, (CPersonIDArray{9}));
    EXPECT_EQ(notes.lookup(6)->people, (CPersonIDArray{8}));
}

// A series is switched as a whole, from any of its notes; switching off clears the marks.
TEST(Notes, SetRemindWalksTheWholeSeries)
{
    CReminderList notes;
    for (uint16_t id = 1; id <= 4; ++id) {
        auto note = noteFor(id, kNoId, {});
        note->remind = 1;
        note->markDate = 2451600;
        // Notes 1 to 3 form a series linked both ways, and note 4 stands alone.
        note->seriesPrevId = id > 1 && id <= 3 ? uint16_t(id - 1) : kNoId;
        note->seriesNextId = id < 3 ? uint16_t(id + 1) : kNoId;
        notes.add(std::move(note));
    }
    // Called from the middle note, the change reaches both ends of the series.
    notes.setRemind(*notes.lookup(2), false);
    for (uint16_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(notes.lookup(id)->remind, 0) << id;
        EXPECT_EQ(notes.lookup(id)->markDate, 0u) << id;
    }
    // Note 4 lies outside the series and keeps its setting.
    EXPECT_EQ(notes.lookup(4)->remind, 1);

    // The series now loops. setRemind must still return and reach all three notes.
    notes.lookup(3)->seriesNextId = 1; // a damaged loop
    notes.lookup(1)->seriesPrevId = 3;
    notes.setRemind(*notes.lookup(1), true);
    for (uint16_t id = 1; id <= 3; ++id) EXPECT_EQ(notes.lookup(id)->remind, 1) << id;
    // Switching on sets remind but leaves markDate at 0.
    EXPECT_EQ(notes.lookup(1)->markDate, 0u);
}

TEST(Notes, ReminderCountsFromItsMark)
{
    CReminder note;
    // A note whose markDate is 0 is active on any day.
    EXPECT_TRUE(CReminderList::remindActiveOn(note, 100));
    note.markDate = 2451600;
    // With a mark set, the note is active from the mark day on and not before it.
    EXPECT_FALSE(CReminderList::remindActiveOn(note, 2451599));
    EXPECT_TRUE(CReminderList::remindActiveOn(note, 2451600));
}

TEST(RecordClasses, FoundByTheirExactNames)
{
    for (const char* name : {"CPerson", "CAddress", "CFamily", "CPersonList", "CFamilyList", "CPersonIDArray", "CEvent",
                             "CEventList", "CHolidayEntryArrowArray", "CReminder", "CReminderList"}) {
        // Lookup is by exact, case-sensitive name, and every listed class must be registered.
        const RecordClass* found = findRecordClass(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name, name);
        // CPerson alone carries schema 200, and every other listed class carries 100.
        EXPECT_EQ(found->schema, std::string(name) == "CPerson" ? 200 : 100) << name;
        // create makes a new record of that class, owned here, whose recordClass is that same
        // registry entry.
        const std::unique_ptr<CRecord> made(found->create());
        EXPECT_EQ(&made->recordClass(), found) << name;
    }
    // A different case or an extra suffix finds nothing.
    EXPECT_EQ(findRecordClass("cperson"), nullptr);
    EXPECT_EQ(findRecordClass("CPersonX"), nullptr);
}
