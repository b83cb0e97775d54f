/*
 * Checks that renumbering people, households and notes gives each record a dense ID from 1 in
 * ascending order of its old ID, and that every reference to a renumbered record follows it:
 * household members, entry person, note people, each person's familyId and note series links. The
 * tests also drive RemapTable directly, where IDs of 0xFF00 or more keep their value and new IDs
 * skip over them. Each model test builds its records, calls one renumber method, then reads IDs
 * back through lookup.
 */
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// People 3, 7 and 9 in one family (7 its entry person), and a note for 7 and 9.
struct SparseModel {
    CDataModel model;
    SparseModel()
    {
        auto household = std::make_unique<CFamily>();
        household->id = 4;
        household->flags = CFamily::kRealFamily;
        household->entryPersonId = 7;
        CFamily& family = *model.households.add(std::move(household));
        for (const uint16_t id : std::initializer_list<uint16_t>{3, 7, 9}) {
            auto person = std::make_unique<CPerson>("P", std::to_string(id), "", "", 0, 4, id);
            family.addMember(*model.people.add(std::move(person)));
        }
        // Set far above the real IDs so the test shows renumbering resets nextId to one past the
        // last dense ID, not keeping the old value.
        model.people.nextId = 0xF001;
        auto note = std::make_unique<CReminder>();
        note->id = 1;
        note->people = {7, 9};
        model.notes.add(std::move(note));
    }
};

} // namespace

TEST(Compaction, PeopleGetDenseIdsEverywhere)
{
    SparseModel sparse;
    CDataModel& model = sparse.model;
    // Old IDs 3, 7 and 9 become 1, 2 and 3 in that order, so each expectation below is the old
    // value traced through 3→1, 7→2, 9→3.
    model.renumberPeople();

    EXPECT_EQ(model.people.ids(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(model.people.nextId, 4);
    // The last name was built from the old ID, so "7" at ID 2 proves the record moved, not just
    // the key.
    EXPECT_EQ(model.people.lookup(2)->lastName, "7");
    EXPECT_EQ(model.people.lookup(3)->id, 3);
    const CFamily& family = *model.households.lookup(4);
    EXPECT_EQ(family.members.ids(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(family.members.lookup(3), model.people.lookup(3));
    // Entry person 7 follows its person to 2.
    EXPECT_EQ(family.entryPersonId, 2);
    // The note's people {7, 9} are rewritten to {2, 3}.
    EXPECT_EQ(model.notes.lookup(1)->people, (CPersonIDArray{2, 3}));
}

TEST(Compaction, HouseholdsRenumberAndPeopleFollow)
{
    SparseModel sparse;
    CDataModel& model = sparse.model;
    model.renumberHouseholds();
    EXPECT_EQ(model.households.ids(), (std::vector<uint16_t>{1}));
    EXPECT_EQ(model.households.lookup(1)->id, 1);
    EXPECT_EQ(model.households.nextId, 2);
    // Household 4 becomes 1, and every member's familyId must follow it.
    for (const auto& [id, person] : model.people.entries()) EXPECT_EQ(person->familyId, 1) << id;
}

// Series links follow their notes; a link to a note that is gone becomes "none".
TEST(Compaction, NotesKeepTheirSeriesLinks)
{
    CDataModel model;
    for (const uint16_t id : std::initializer_list<uint16_t>{5, 9}) {
        auto note = std::make_unique<CReminder>();
        note->id = id;
        model.notes.add(std::move(note));
    }
    model.notes.lookup(5)->seriesNextId = 9;
    model.notes.lookup(9)->seriesPrevId = 5;
    // 12 names no note, so after renumbering it becomes kNoId; notes 5 and 9 become 1 and 2 and
    // their links follow.
    model.notes.lookup(9)->seriesNextId = 12;
    model.renumberNotes();

    EXPECT_EQ(model.notes.ids(), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(model.notes.nextId, 3);
    EXPECT_EQ(model.notes.lookup(1)->seriesNextId, 2);
    EXPECT_EQ(model.notes.lookup(1)->seriesPrevId, kNoId);
    EXPECT_EQ(model.notes.lookup(2)->seriesPrevId, 1);
    EXPECT_EQ(model.notes.lookup(2)->seriesNextId, kNoId);
}

// IDs of 0xFF00 or more only come from damaged files: they stay as they are, and no new ID
// lands on one of them.
TEST(Compaction, TableLeavesHighIdsAloneAndAvoidsThem)
{
    std::vector<uint16_t> ids;
    // Low IDs 0 to 0xFEFF map up by one (0→1) because dense IDs start at 1, which pushes the last
    // one into the high range.
    for (uint32_t id = 0; id < 0xFF00; ++id) ids.push_back(static_cast<uint16_t>(id));
    ids.push_back(0xFF00);
    const RemapTable table(ids);
    EXPECT_EQ(table.map(0), 1);
    EXPECT_EQ(table.map(0xFEFE), 0xFEFF);
    // 0xFEFF would land on 0xFF00, which the kept high ID holds, so it moves on to 0xFF01.
    EXPECT_EQ(table.map(0xFEFF), 0xFF01);
    EXPECT_EQ(table.map(0xFF00), 0xFF00);
    EXPECT_EQ(table.map(0xFFFF), 0xFFFF);
    // One past the last ID handed out, 0xFF01.
    EXPECT_EQ(table.nextId(), 0xFF02);

    // Input order does not matter: low IDs 2 and 9 sort to 1 and 2, and the high ID 0xFF01 leaves
    // nextId at 3.
    const RemapTable sparse({0xFF01, 9, 2});
    EXPECT_EQ(sparse.map(2), 1);
    EXPECT_EQ(sparse.map(9), 2);
    // A low ID that was not in the table maps to kNoId, which is how references to vanished
    // records become "none".
    EXPECT_EQ(sparse.map(5), kNoId);
    EXPECT_EQ(sparse.map(0xFF01), 0xFF01);
    EXPECT_EQ(sparse.nextId(), 3);
}

TEST(Compaction, PeopleWithDamagedHighIdsKeepThem)
{
    CDataModel model;
    for (const uint16_t id : std::initializer_list<uint16_t>{0xFF10, 40})
        model.people.add(std::make_unique<CPerson>("P", "Q", "", "", 0, kNoId, id));
    model.renumberPeople();
    // 40 becomes 1; 0xFF10 stays and sorts after it.
    EXPECT_EQ(model.people.ids(), (std::vector<uint16_t>{1, 0xFF10}));
    EXPECT_EQ(model.people.lookup(0xFF10)->id, 0xFF10);
}
