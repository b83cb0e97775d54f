#include "CEvent.h"
#include "CNoteDraft.h"
#include "NoteSeriesModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Chains = std::vector<std::vector<Segment>>;

// A new note as the calendar hands it to the page: not in the list, no ID yet.
CReminder freshNote(Date day)
{
    return CReminder(kNoId, kNoId, day.month, day.day, day.year, 0, 3, kNoId);
}

} // namespace

// ADD A NOTE stores the copy under nextId; Cancel after ADD A NOTE leaves the list as it was.
TEST(NoteStore, NewNoteJoinsTheListOnlyWhenSaved)
{
    NoteSeriesModel model;
    model.addNote(9, NoteSeriesModel::kFirstTuesday);
    const Chains before = model.chains();

    CReminder cancelled = freshNote({3, 9, 2000});
    auto cancelledCopy = CNoteDraft::open(cancelled);
    ASSERT_EQ(CNoteDraft::gather(*cancelledCopy, {"Dentist", "", true, 2}), 0);
    EXPECT_EQ(model.chains(), before);
    EXPECT_EQ(model.notes.nextId, 2);

    CReminder saved = freshNote({3, 9, 2000});
    auto copy = CNoteDraft::open(saved);
    ASSERT_EQ(CNoteDraft::gather(*copy, {"Dentist", "10 o'clock", true, 2}), 0);
    const SeriesResult result = model.series.storeNew(*copy);

    EXPECT_EQ(result.outcome, SeriesOutcome::Stored);
    EXPECT_EQ(result.noteId, 2);
    EXPECT_EQ(model.notes.nextId, 3);
    const CReminder& stored = *model.notes.lookup(2);
    EXPECT_EQ(stored.id, 2);
    EXPECT_EQ(stored.subject, "Dentist");
    EXPECT_EQ(stored.remind, 1);
    EXPECT_EQ(stored.noticeDays, 2);
    EXPECT_TRUE(model.calendar.occursOn(stored, 3, 9, 2000));
}

// Saving a stored one-off note replaces it in place, also when the repeat settings made it
// repeat; a repeating record is kept by the series edits instead.
TEST(NoteStore, OneOffNoteIsReplacedInPlace)
{
    NoteSeriesModel model;
    const uint16_t once = model.addNote(0, {3, 9, 2000}, kOpen, "Dentist");
    const uint16_t weekly = model.addNote(9, NoteSeriesModel::kFirstTuesday);
    CReminder copy = model.copyOf(once);
    copy.repeat = 9;
    copy.endDate = static_cast<uint32_t>(toJulian(3, 30, 2000));
    copy.subject = "Physio";

    EXPECT_EQ(model.series.storeNote(once, copy).outcome, SeriesOutcome::Stored);
    EXPECT_EQ(model.series.storeNote(weekly, model.copyOf(weekly)).outcome, SeriesOutcome::Invalid);

    EXPECT_EQ(model.chains(), (Chains{{{once, {3, 9, 2000}, {3, 30, 2000}, kNone, kNone, 9, "Physio", ""}},
                                      {{weekly, {3, 7, 2000}, kOpen, kNone, kNone, 9, "Lunch", ""}}}));
    EXPECT_EQ(model.notes.nextId, 3);
}

// New segments take free IDs from nextId on: a damaged nextId that points at a stored note is
// passed over, and when the ID range is used up nothing is stored.
TEST(NoteStore, NewSegmentsTakeFreeIds)
{
    NoteSeriesModel model;
    const uint16_t id = model.addNote(9, NoteSeriesModel::kFirstTuesday);
    CReminder copy = model.copyOf(id);
    copy.subject = "Lunch at 1";

    model.notes.nextId = id;
    EXPECT_EQ(model.series.thisDateOnly(id, copy, {3, 21, 2000}, std::nullopt).noteId, 2);
    EXPECT_EQ(model.notes.nextId, 4);

    NoteSeriesModel full;
    full.addNote(9, NoteSeriesModel::kFirstTuesday);
    full.notes.nextId = kLastValidId;
    const Chains before = full.chains();
    EXPECT_EQ(full.series.thisDateOnly(1, copy, {3, 21, 2000}, std::nullopt).outcome, SeriesOutcome::Invalid);
    EXPECT_EQ(full.series.storeNew(copy).outcome, SeriesOutcome::Stored);
    EXPECT_EQ(full.series.storeNew(copy).outcome, SeriesOutcome::Invalid);
    EXPECT_EQ(full.notes.size(), 2u);
    EXPECT_EQ(full.chains().front(), before.front());
}

// A new message on one year of a birthday belongs to that year alone: the yearly entry is split
// around it.
TEST(NoteStore, EntryMessageSplitsTheYearOff)
{
    struct Case {
        const char* rule;
        Date end;
        Date opened;
        Chains after;
    };
    const Case cases[] = {
        {"a middle year",
         kOpen,
         {6, 15, 2000},
         {{{1, {6, 15, 1960}, {6, 15, 1999}, kNone, 2, 1, "", ""},
           {2, {6, 15, 2000}, {6, 15, 2000}, 1, 3, 1, "", "Party at noon"},
           {3, {6, 15, 2001}, kOpen, 2, kNone, 1, "", ""}}}},
        {"the first year",
         kOpen,
         {6, 15, 1960},
         {{{1, {6, 15, 1960}, {6, 15, 1960}, kNone, 2, 1, "", "Party at noon"},
           {2, {6, 15, 1961}, kOpen, 1, kNone, 1, "", ""}}}},
        {"the last year",
         {6, 15, 2005},
         {6, 15, 2005},
         {{{1, {6, 15, 1960}, {6, 15, 2004}, kNone, 2, 1, "", ""},
           {2, {6, 15, 2005}, {6, 15, 2005}, 1, kNone, 1, "", "Party at noon"}}}},
        {"the only year",
         {6, 15, 1960},
         {6, 15, 1960},
         {{{1, {6, 15, 1960}, {6, 15, 1960}, kNone, kNone, 1, "", "Party at noon"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        NoteSeriesModel model;
        const uint16_t id = model.addBirthday({6, 15, 1960}, c.end);
        CReminder copy = model.copyOf(id);
        ASSERT_TRUE(CNoteDraft::isPersonEntry(copy));
        ASSERT_EQ(CNoteDraft::gather(copy, {"", "Party at noon", false, 1}), 0);

        EXPECT_EQ(model.series.saveEntryMessage(id, copy, c.opened).outcome, SeriesOutcome::Stored);
        EXPECT_EQ(model.chains(), c.after);
    }
}

// The three segments of a split birthday show one entry every year and stay one entry: deleting
// the chain from any of them removes all three. An unchanged message splits nothing.
TEST(NoteStore, SplitEntryIsDeletedWhole)
{
    NoteSeriesModel model;
    const uint16_t id = model.addBirthday({6, 15, 1960});
    CReminder copy = model.copyOf(id);
    EXPECT_EQ(model.series.saveEntryMessage(id, copy, {6, 15, 2000}).outcome, SeriesOutcome::Unchanged);
    copy.message = "Party at noon";
    ASSERT_EQ(model.series.saveEntryMessage(id, copy, {6, 15, 2000}).outcome, SeriesOutcome::Stored);
    ASSERT_EQ(model.notes.size(), 3u);
    for (const int year : {1999, 2000, 2001}) {
        int shown = 0;
        for (const auto& entry : model.notes.entries()) {
            shown += model.calendar.occursOn(*entry.second, 6, 15, year) ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << year;
    }

    EXPECT_EQ(model.series.deleteNote(3).outcome, SeriesOutcome::Deleted);
    EXPECT_EQ(model.notes.size(), 0u);
}
