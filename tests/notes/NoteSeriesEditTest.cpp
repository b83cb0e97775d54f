/*
 * Tests the series edits of CNoteSeries (thisDateOnly, thisDateForward and losesLaterText) on
 * notes built by NoteSeriesModel. Each case starts from a fresh model, takes the page's working
 * copy with copyOf, edits that copy, then runs the edit with the opened date and an optional new
 * series end. The whole list is then compared through chains(), so every segment's dates, links,
 * repeat and texts are checked at once. Refusal cases also check that the chains are unchanged and
 * that nextId has not moved, which shows nothing was stored and no ID was spent.
 */
#include "NoteSeriesModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using Chains = std::vector<std::vector<Segment>>;
using Edit = std::function<void(CReminder&)>;

// Changes a field that a one-date edit can apply, so cases using it expect a real split.
const Edit kNewSubject = [](CReminder& copy) { copy.subject = "Lunch at 1"; };
// Leaves the copy exactly as stored; used for the "nothing changed" case and where only the end is
// changed.
const Edit kNoEdit = [](CReminder&) {};

// The edits take a new end as this stored day number rather than as a Date.
uint32_t jdn(Date date)
{
    return static_cast<uint32_t>(toJulian(date));
}

// `repeat` is the repeat type given to addNote, and `end` is kOpen for a series without an end.
// `after` is the full expected chain layout after the edit.
struct OneDateCase {
    const char* rule;
    int repeat;
    Date start;
    Date end;
    Date opened;
    Chains after;
};

} // namespace

// This Date Only gives the opened date alone the new content; the dates before and after it
// keep the old content in their own linked segments.
TEST(NoteSeriesEdit, ThisDateOnlySplitsTheOpenedDateOff)
{
    // Weekly (9) from 3/7 opened on 3/21: note 1 is cut to 3/14, new note 2 holds 3/21 with the
    // new subject, and note 3 carries the old content from 3/28, linked 1-2-3. On the first date,
    // the opened date takes ID 2 and note 1 moves to 3/14, so the chain starts with 2. Repeat 10
    // steps two weeks: 3/21, 4/4, 4/18. Repeat 5 from 1/31 lands on 1/31, 3/31 and 5/31, because
    // February and April have no 31st.
    const OneDateCase cases[] = {
        {"third date of a weekly note",
         9,
         {3, 7, 2000},
         kOpen,
         {3, 21, 2000},
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, 2, 9, "Lunch", ""},
           {2, {3, 21, 2000}, {3, 21, 2000}, 1, 3, 9, "Lunch at 1", ""},
           {3, {3, 28, 2000}, kOpen, 2, kNone, 9, "Lunch", ""}}}},
        {"first date",
         9,
         {3, 7, 2000},
         kOpen,
         {3, 7, 2000},
         {{{2, {3, 7, 2000}, {3, 7, 2000}, kNone, 1, 9, "Lunch at 1", ""},
           {1, {3, 14, 2000}, kOpen, 2, kNone, 9, "Lunch", ""}}}},
        {"last date",
         9,
         {3, 7, 2000},
         {3, 28, 2000},
         {3, 28, 2000},
         {{{1, {3, 7, 2000}, {3, 21, 2000}, kNone, 2, 9, "Lunch", ""},
           {2, {3, 28, 2000}, {3, 28, 2000}, 1, kNone, 9, "Lunch at 1", ""}}}},
        {"a single date keeps its ID",
         9,
         {3, 21, 2000},
         {3, 21, 2000},
         {3, 21, 2000},
         {{{1, {3, 21, 2000}, {3, 21, 2000}, kNone, kNone, 9, "Lunch at 1", ""}}}},
        {"every other week",
         10,
         {3, 7, 2000},
         kOpen,
         {4, 4, 2000},
         {{{1, {3, 7, 2000}, {3, 21, 2000}, kNone, 2, 10, "Lunch", ""},
           {2, {4, 4, 2000}, {4, 4, 2000}, 1, 3, 10, "Lunch at 1", ""},
           {3, {4, 18, 2000}, kOpen, 2, kNone, 10, "Lunch", ""}}}},
        {"monthly on the 31st skips the short months",
         5,
         {1, 31, 2000},
         kOpen,
         {3, 31, 2000},
         {{{1, {1, 31, 2000}, {1, 31, 2000}, kNone, 2, 5, "Lunch", ""},
           {2, {3, 31, 2000}, {3, 31, 2000}, 1, 3, 5, "Lunch at 1", ""},
           {3, {5, 31, 2000}, kOpen, 2, kNone, 5, "Lunch", ""}}}},
    };
    for (const OneDateCase& c : cases) {
        SCOPED_TRACE(c.rule);
        NoteSeriesModel model;
        // A fresh model hands out ID 1 first, which the expected chains rely on.
        const uint16_t id = model.addNote(c.repeat, c.start, c.end);
        CReminder copy = model.copyOf(id);
        kNewSubject(copy);

        // No new end, so the series keeps its own end.
        const SeriesResult result = model.series.thisDateOnly(id, copy, c.opened, std::nullopt);

        EXPECT_EQ(result.outcome, SeriesOutcome::Stored);
        // The returned noteId names whichever segment now holds the opened date, old ID or new,
        // and that segment must start there.
        EXPECT_EQ(model.notes.lookup(result.noteId)->startDate, jdn(c.opened));
        EXPECT_EQ(model.chains(), c.after);
    }
}

// A new repeat rule or a new series end cannot apply to one date; an edit that changes nothing
// and a date the note does not fall on store nothing either.
TEST(NoteSeriesEdit, ThisDateOnlyStoresNothingItCannotApply)
{
    // `messageId` is 5406 for a refused edit and 0 for every other outcome.
    struct Case {
        const char* rule;
        Date opened;
        Edit edit;
        std::optional<uint32_t> newEnd;
        SeriesOutcome outcome;
        int messageId;
    };
    // The edit is refused for a changed repeat, a new end or a different eventId. An unedited copy
    // gives Unchanged. Invalid covers 3/22, a Wednesday not on the weekly rule; 2/30, which does
    // not exist; and 2/29/2000, a real leap day but before the first date, 3/7.
    const Case cases[] = {
        {"repeat type changed",
         {3, 21, 2000},
         [](CReminder& c) { c.repeat = 5; },
         std::nullopt,
         SeriesOutcome::Refused,
         5406},
        {"duration changed", {3, 21, 2000}, kNewSubject, jdn({4, 25, 2000}), SeriesOutcome::Refused, 5406},
        {"another holiday",
         {3, 21, 2000},
         [](CReminder& c) { c.eventId = 3; },
         std::nullopt,
         SeriesOutcome::Refused,
         5406},
        {"nothing changed", {3, 21, 2000}, kNoEdit, std::nullopt, SeriesOutcome::Unchanged, 0},
        {"not one of its dates", {3, 22, 2000}, kNewSubject, std::nullopt, SeriesOutcome::Invalid, 0},
        {"no such day", {2, 30, 2000}, kNewSubject, std::nullopt, SeriesOutcome::Invalid, 0},
        {"before its first date", {2, 29, 2000}, kNewSubject, std::nullopt, SeriesOutcome::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        NoteSeriesModel model;
        // An open weekly note from Tuesday 7 March, stored as ID 1.
        const uint16_t id = model.addNote(9, NoteSeriesModel::kFirstTuesday);
        const Chains before = model.chains();
        CReminder copy = model.copyOf(id);
        c.edit(copy);

        const SeriesResult result = model.series.thisDateOnly(id, copy, c.opened, c.newEnd);

        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.messageId, c.messageId);
        EXPECT_EQ(model.chains(), before);
        // One addNote moved nextId from 1 to 2, so 2 means no ID was spent.
        EXPECT_EQ(model.notes.nextId, 2);
    }
}

namespace {

// `newEnd` left empty keeps the series end, and 0u removes the end (see "no end any more").
struct ForwardCase {
    const char* rule;
    bool split;     // start from the weekly note split by addSplitWeeklyNote, else a plain weekly one
    Date end;       // end of the plain weekly note
    uint16_t opens; // the segment the page was opened on
    Date opened;
    Edit edit;
    std::optional<uint32_t> newEnd;
    Chains after;
};

// Repeat type 5; in the cases it repeats on the same day of each month.
const Edit kMonthly = [](CReminder& copy) { copy.repeat = 5; };
// Repeat type 10; in the cases it steps two weeks at a time.
const Edit kEveryOtherWeek = [](CReminder& copy) { copy.repeat = 10; };

} // namespace

// This Date Forward: a new repeat rule starts a new series at the opened date (on the series'
// first date it replaces the series); an unchanged rule splits at the opened date and gives the
// later segments only the fields that changed; a new end cuts or extends the series first.
TEST(NoteSeriesEdit, ThisDateForwardChangesTheOpenedDateOnward)
{
    // On the plain weekly note 3/7 to 4/25, opening 3/14 with repeat 5 leaves note 1 with only
    // 3/7, so it becomes repeat 0 without an end. New note 2 then runs monthly from 3/14 to 4/25.
    // With an unchanged rule, opening 3/14 splits note 1 into 1 and a new note 4. The new message
    // reaches 4, 2 and 3, but note 2 keeps its own subject "Lunch at 1". A new end of 4/25 on an
    // open split series lands on its last segment, 3.
    const ForwardCase cases[] = {
        {"new repeat on the series' first date replaces the series",
         true,
         kOpen,
         1,
         {3, 7, 2000},
         kMonthly,
         std::nullopt,
         {{{1, {3, 7, 2000}, kOpen, kNone, kNone, 5, "Lunch", ""}}}},
        {"new repeat inside a segment starts a new series",
         false,
         kOpen,
         1,
         {3, 21, 2000},
         kMonthly,
         std::nullopt,
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, kNone, 9, "Lunch", ""}},
          {{2, {3, 21, 2000}, kOpen, kNone, kNone, 5, "Lunch", ""}}}},
        {"new repeat on the second date leaves a one-off",
         false,
         {4, 25, 2000},
         1,
         {3, 14, 2000},
         kMonthly,
         std::nullopt,
         {{{1, {3, 7, 2000}, kOpen, kNone, kNone, 0, "Lunch", ""}},
          {{2, {3, 14, 2000}, {4, 25, 2000}, kNone, kNone, 5, "Lunch", ""}}}},
        {"new repeat on a later segment's first date",
         true,
         kOpen,
         3,
         {3, 28, 2000},
         kMonthly,
         std::nullopt,
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, 2, 9, "Lunch", ""},
           {2, {3, 21, 2000}, {3, 21, 2000}, 1, kNone, 9, "Lunch at 1", ""}},
          {{4, {3, 28, 2000}, kOpen, kNone, kNone, 5, "Lunch", ""}}}},
        {"unchanged repeat pushes only the changed fields",
         true,
         kOpen,
         1,
         {3, 14, 2000},
         [](CReminder& copy) { copy.message = "Bring cake"; },
         std::nullopt,
         {{{1, {3, 7, 2000}, {3, 7, 2000}, kNone, 4, 9, "Lunch", ""},
           {4, {3, 14, 2000}, {3, 14, 2000}, 1, 2, 9, "Lunch", "Bring cake"},
           {2, {3, 21, 2000}, {3, 21, 2000}, 4, 3, 9, "Lunch at 1", "Bring cake"},
           {3, {3, 28, 2000}, kOpen, 2, kNone, 9, "Lunch", "Bring cake"}}}},
        {"unchanged repeat on a segment's first date",
         true,
         kOpen,
         3,
         {3, 28, 2000},
         [](CReminder& copy) { copy.subject = "Dinner"; },
         std::nullopt,
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, 2, 9, "Lunch", ""},
           {2, {3, 21, 2000}, {3, 21, 2000}, 1, 3, 9, "Lunch at 1", ""},
           {3, {3, 28, 2000}, kOpen, 2, kNone, 9, "Dinner", ""}}}},
        {"an earlier end drops the later segments",
         true,
         kOpen,
         1,
         {3, 7, 2000},
         kNoEdit,
         jdn({3, 21, 2000}),
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, 2, 9, "Lunch", ""},
           {2, {3, 21, 2000}, {3, 21, 2000}, 1, kNone, 9, "Lunch at 1", ""}}}},
        {"an end on the opened date cuts its segment and drops the later ones",
         true,
         kOpen,
         1,
         {3, 7, 2000},
         kNoEdit,
         jdn({3, 7, 2000}),
         {{{1, {3, 7, 2000}, {3, 7, 2000}, kNone, kNone, 9, "Lunch", ""}}}},
        {"an earlier end inside a segment",
         false,
         kOpen,
         1,
         {3, 21, 2000},
         kNoEdit,
         jdn({4, 11, 2000}),
         {{{1, {3, 7, 2000}, {4, 11, 2000}, kNone, kNone, 9, "Lunch", ""}}}},
        {"an end for an open series ends its last segment",
         true,
         kOpen,
         1,
         {3, 7, 2000},
         kNoEdit,
         jdn({4, 25, 2000}),
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, 2, 9, "Lunch", ""},
           {2, {3, 21, 2000}, {3, 21, 2000}, 1, 3, 9, "Lunch at 1", ""},
           {3, {3, 28, 2000}, {4, 25, 2000}, 2, kNone, 9, "Lunch", ""}}}},
        {"a later end extends the series",
         false,
         {3, 28, 2000},
         1,
         {3, 7, 2000},
         kNoEdit,
         jdn({4, 25, 2000}),
         {{{1, {3, 7, 2000}, {4, 25, 2000}, kNone, kNone, 9, "Lunch", ""}}}},
        {"no end any more",
         false,
         {4, 25, 2000},
         1,
         {3, 7, 2000},
         kNoEdit,
         0u,
         {{{1, {3, 7, 2000}, kOpen, kNone, kNone, 9, "Lunch", ""}}}},
        {"new repeat and a new end",
         false,
         kOpen,
         1,
         {3, 21, 2000},
         kEveryOtherWeek,
         jdn({4, 18, 2000}),
         {{{1, {3, 7, 2000}, {3, 14, 2000}, kNone, kNone, 9, "Lunch", ""}},
          {{2, {3, 21, 2000}, {4, 18, 2000}, kNone, kNone, 10, "Lunch", ""}}}},
    };
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.rule);
        NoteSeriesModel model;
        if (c.split) {
            model.addSplitWeeklyNote();
        } else {
            // The plain note is ID 1, so `opens` of 1 names it.
            model.addNote(9, NoteSeriesModel::kFirstTuesday, c.end);
        }
        CReminder copy = model.copyOf(c.opens);
        c.edit(copy);

        const SeriesResult result = model.series.thisDateForward(c.opens, copy, c.opened, c.newEnd);

        EXPECT_EQ(result.outcome, SeriesOutcome::Stored);
        // The result is checked with occursOn rather than startDate, because a segment can keep an
        // earlier start, as in "an earlier end inside a segment".
        EXPECT_TRUE(
            model.calendar.occursOn(*model.notes.lookup(result.noteId), c.opened.month, c.opened.day, c.opened.year));
        EXPECT_EQ(model.chains(), c.after);
    }
}

// This Date Forward stores nothing when nothing changed, and refuses an end before the opened
// date.
TEST(NoteSeriesEdit, ThisDateForwardStoresNothingItCannotApply)
{
    NoteSeriesModel model;
    model.addSplitWeeklyNote();
    const Chains before = model.chains();

    // An unedited copy with no new end gives Unchanged.
    EXPECT_EQ(model.series.thisDateForward(1, model.copyOf(1), {3, 14, 2000}, std::nullopt).outcome,
              SeriesOutcome::Unchanged);
    // An end on 4/3, the day before the opened 4/4, is Invalid.
    EXPECT_EQ(model.series.thisDateForward(3, model.copyOf(3), {4, 4, 2000}, jdn({4, 3, 2000})).outcome,
              SeriesOutcome::Invalid);
    EXPECT_EQ(model.chains(), before);
    // The split note used IDs 1 to 3, so nextId 4 means no ID was spent.
    EXPECT_EQ(model.notes.nextId, 4);
}

// The page warns before a new repeat rule drops later segments with their own texts.
TEST(NoteSeriesEdit, NewRepeatWarnsOnlyWhenLaterSegmentsAreDropped)
{
    NoteSeriesModel model;
    model.addSplitWeeklyNote();
    const uint16_t plain = model.addNote(9, NoteSeriesModel::kFirstTuesday);
    CReminder monthly = model.copyOf(2);
    monthly.repeat = 5;
    CReminder lastSegment = model.copyOf(3);
    lastSegment.repeat = 5;
    CReminder plainMonthly = model.copyOf(plain);
    plainMonthly.repeat = 5;
    CReminder newSubject = model.copyOf(1);
    newSubject.subject = "Dinner";

    // Segment 2 has segment 3 after it, and a new repeat would drop it.
    EXPECT_TRUE(model.series.losesLaterText(2, monthly));
    // Segment 3 is the last one, so a new repeat drops nothing.
    EXPECT_FALSE(model.series.losesLaterText(3, lastSegment));
    // A plain note has no later segments.
    EXPECT_FALSE(model.series.losesLaterText(plain, plainMonthly));
    // Only the subject changed and the repeat stays, so no segment is dropped.
    EXPECT_FALSE(model.series.losesLaterText(1, newSubject));
}
