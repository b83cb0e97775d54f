#include "NoteSeriesModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Chains = std::vector<std::vector<Segment>>;

} // namespace

// Delete This Date Forward keeps the dates before the opened one. On a segment's first date the
// segment goes with every later one and the earlier segment no longer links to it.
TEST(NoteSeriesDelete, DateForwardKeepsOnlyTheEarlierDates)
{
    struct Case {
        const char* rule;
        bool split;
        int repeat;
        Date start;
        uint16_t opens;
        Date opened;
        uint16_t survivor;
        Chains after;
    };
    const Case cases[] = {
        {"a later segment's first date",
         true,
         9,
         {3, 7, 2000},
         2,
         {3, 21, 2000},
         kNone,
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, kNone, 9, "Lunch", ""}}}},
        {"inside a segment",
         true,
         9,
         {3, 7, 2000},
         1,
         {3, 14, 2000},
         1,
         {{{1, {3, 7, 2000}, {3, 7, 2000}, kNone, kNone, 9, "Lunch", ""}}}},
        {"the series' first date", true, 9, {3, 7, 2000}, 1, {3, 7, 2000}, kNone, {}},
        {"monthly on the 31st ends on the last 31st",
         false,
         5,
         {1, 31, 2000},
         1,
         {3, 31, 2000},
         1,
         {{{1, {1, 31, 2000}, {1, 31, 2000}, kNone, kNone, 5, "Lunch", ""}}}},
        {"every other week",
         false,
         10,
         {3, 7, 2000},
         1,
         {4, 4, 2000},
         1,
         {{{1, {3, 7, 2000}, {3, 21, 2000}, kNone, kNone, 10, "Lunch", ""}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        NoteSeriesModel model;
        if (c.split) {
            model.addSplitWeeklyNote();
        } else {
            model.addNote(c.repeat, c.start);
        }

        const SeriesResult result = model.series.deleteDateForward(c.opens, c.opened);

        EXPECT_EQ(result.outcome, SeriesOutcome::Deleted);
        EXPECT_EQ(result.noteId, c.survivor);
        EXPECT_EQ(model.chains(), c.after);
    }
}

// Delete Note and Beginning to End remove every segment of the chain and nothing else, even
// when damaged links lead in a circle.
TEST(NoteSeriesDelete, WholeChainGoes)
{
    NoteSeriesModel model;
    model.addSplitWeeklyNote();
    const uint16_t other = model.addNote(2, {7, 4, 2000}, kOpen, "Picnic");

    EXPECT_EQ(model.series.deleteNote(2).outcome, SeriesOutcome::Deleted);
    EXPECT_EQ(model.notes.ids(), std::vector<uint16_t>{other});

    const uint16_t first = model.addNote(9, NoteSeriesModel::kFirstTuesday);
    const uint16_t second = model.addNote(9, {4, 4, 2000});
    model.notes.lookup(first)->seriesNextId = second;
    model.notes.lookup(first)->seriesPrevId = second;
    model.notes.lookup(second)->seriesNextId = first;
    model.notes.lookup(second)->seriesPrevId = first;
    EXPECT_EQ(model.series.deleteNote(second).outcome, SeriesOutcome::Deleted);
    EXPECT_EQ(model.notes.ids(), std::vector<uint16_t>{other});
    EXPECT_EQ(model.series.deleteNote(first).outcome, SeriesOutcome::Invalid);
}
