/*
 * Checks when the data file holder compacts a model's IDs and what compaction leaves behind.
 * nextIdOf gives write access to the next-ID counter of one collection, so a case can push that
 * counter past the threshold. smallModel and holder come from the shared fixture. Its message
 * recorders collect across every case of a test, so the message checks come after the loops.
 */
#include "DataFileFixture.h"

#include <filesystem>

namespace {

class Compaction : public DataFileFixture { };

enum class Collection { People, Households, Notes };

// Returns a reference so callers can both set and read the counter; Notes, and any value not
// listed, falls through to the notes' counter.
uint16_t& nextIdOf(CDataModel& model, Collection collection)
{
    switch (collection) {
    case Collection::People:
        return model.people.nextId;
    case Collection::Households:
        return model.households.nextId;
    case Collection::Notes:
        break;
    }
    return model.notes.nextId;
}

} // namespace

// A next ID above 0xF000 in any of the three collections compacts, after a copy of the model
// as it was is saved as PLANR32.CPT; 0xF000 itself does not.
TEST_F(Compaction, StartsAboveTheThresholdAfterACopy)
{
    const struct {
        Collection collection;
        uint16_t nextId;
        bool compacts;
    } cases[] = {
        {Collection::People, 0xF001, true},     {Collection::People, 0xF000, false},
        {Collection::Households, 0xF001, true}, {Collection::Households, 0xF000, false},
        {Collection::Notes, 0xFFFF, true},      {Collection::Notes, 0xF000, false},
    };
    for (const auto& c : cases) {
        // Packs the collection into the high part: Households (1) with 0xF001 traces as 0x1F001.
        SCOPED_TRACE(static_cast<int>(c.collection) * 0x10000 + c.nextId);
        // Removed before each case so the existence check below reflects this case only.
        std::filesystem::remove(root.file("data/PLANR32.CPT"));
        CDataModel model = smallModel(3);
        nextIdOf(model, c.collection) = c.nextId;
        // Taken before the holder sees the model, to compare with the copy or with the untouched
        // model.
        const Bytes before = model.storeToBytes();
        auto file = holder(model);
        EXPECT_EQ(file->compactIfNeeded(), c.compacts);
        EXPECT_EQ(file->dirty(), c.compacts);
        EXPECT_EQ(std::filesystem::exists(root.file("data/PLANR32.CPT")), c.compacts);
        if (c.compacts) {
            EXPECT_EQ(readBytes(root.file("data/PLANR32.CPT")), before);
            // Three entries renumbered from 1 leave the next ID at 4.
            EXPECT_EQ(nextIdOf(model, c.collection), 4);
        } else {
            EXPECT_EQ(model.storeToBytes(), before);
        }
    }
    // Message 5316 is shown once for each of the three compacting cases.
    EXPECT_EQ(systemMessages.shownIds(), (std::vector<int>{5316, 5316, 5316}));
    EXPECT_TRUE(programMessages.shown().empty());
}

// Renumbering follows every link: households to their people and back, notes to their people.
TEST_F(Compaction, RenumberedModelKeepsItsLinks)
{
    // All three collections start at 0xF100, so their next IDs exceed 0xF000 and compaction runs.
    CDataModel model = smallModel(3, "", 0xF100);
    ASSERT_TRUE(holder(model)->compactIfNeeded());
    EXPECT_EQ(model.people.nextId, 4);
    EXPECT_EQ(model.households.nextId, 4);
    EXPECT_EQ(model.notes.nextId, 4);
    for (const auto& [id, person] : model.people.entries()) {
        EXPECT_LT(id, 4);
        const CFamily* household = model.households.lookup(person->familyId);
        ASSERT_NE(household, nullptr);
        EXPECT_EQ(household->name, "Smith, " + person->firstName);
        // The household's member list must hold the same person object under the new ID.
        EXPECT_EQ(household->members.lookup(id), person);
    }
    for (const auto& [id, note] : model.notes.entries()) {
        ASSERT_EQ(note->people.size(), 1u);
        EXPECT_EQ(note->subject, "Card for " + model.people.lookup(note->people[0])->firstName);
    }
}

// DebugInfo flag 2 compacts at every start; flag 1 runs the household check after the main
// screen, which removes each household without a name with its people and their notes.
TEST_F(Compaction, DebugFlagsCompactAlwaysAndCheckHouseholds)
{
    const struct {
        uint32_t debugInfo;
        bool compacts;
        bool checks;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debugInfo);
        // Bit 1 asks for compaction and bit 0 for the household check; 3 sets both.
        settings.writeNumber(settings::kDebugInfo, c.debugInfo);
        programMessages = RecordingMessages();
        CDataModel model = smallModel(3);
        // Household 2 is Person1's, so the check removes Person1, that household and Person1's
        // note.
        model.households.lookup(2)->name.clear();
        auto file = holder(model);
        EXPECT_EQ(file->compactIfNeeded(), c.compacts);
        file->runHouseholdCheckIfAsked();
        EXPECT_EQ(model.people.size(), c.checks ? 2u : 3u);
        EXPECT_EQ(model.households.size(), c.checks ? 2u : 3u);
        EXPECT_EQ(model.notes.size(), c.checks ? 2u : 3u);
        EXPECT_EQ(model.people.findByName("Person1", "Smith") == nullptr, c.checks);
        // The check reports with message 5447 once, only when it runs.
        EXPECT_EQ(programMessages.shownIds(), c.checks ? std::vector<int>{5447} : std::vector<int>{});
        EXPECT_EQ(file->dirty(), c.compacts || c.checks);
    }
}
