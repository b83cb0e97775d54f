#include "CEvent.h"
#include "CNoteDraft.h"
#include "CReminder.h"
#include "Dates.h"

#include <gtest/gtest.h>

namespace {

CReminder deferredNote(uint16_t remind)
{
    CReminder note(kNoId, kNoId, 3, 7, 2000, 0, 3, 1);
    note.subject = "Lunch";
    note.remind = remind;
    note.markDate = static_cast<uint32_t>(toJulian(3, 5, 2000));
    return note;
}

} // namespace

// Opening the page clears a deferral on the stored note itself, so it holds even when the page
// is then cancelled.
TEST(NoteDraft, OpeningRearmsADeferredReminder)
{
    CReminder record = deferredNote(1);
    const auto copy = CNoteDraft::open(record);
    EXPECT_EQ(record.markDate, 0u);
    EXPECT_EQ(copy->markDate, 0u);
    EXPECT_EQ(copy->subject, "Lunch");
}

// The controls go into the copy; a plain note without a subject is refused with 5211 and the
// copy keeps what it had; a person entry takes the message alone.
TEST(NoteDraft, GatheringTakesTheControls)
{
    CReminder copy = deferredNote(0);
    EXPECT_EQ(CNoteDraft::gather(copy, {"", "text", true, 5}), CNoteDraft::kNoSubjectMessage);
    EXPECT_EQ(copy.message, "");
    EXPECT_EQ(copy.remind, 0);

    ASSERT_EQ(CNoteDraft::gather(copy, {"Lunch at 1", "text", true, 5}), 0);
    EXPECT_EQ(copy.subject, "Lunch at 1");
    EXPECT_EQ(copy.message, "text");
    EXPECT_EQ(copy.remind, 1);
    EXPECT_EQ(copy.markDate, 0u); // switching "Remind me" on re-arms the reminder
    EXPECT_EQ(copy.noticeDays, 5);

    CReminder stillOn = deferredNote(1);
    ASSERT_EQ(CNoteDraft::gather(stillOn, {"Lunch", "", true, 3}), 0);
    EXPECT_NE(stillOn.markDate, 0u);
    ASSERT_EQ(CNoteDraft::gather(stillOn, {"Lunch", "", false, 3}), 0);
    EXPECT_EQ(stillOn.remind, 0);

    CReminder birthday(1, CEvent::kBirthdayId, 6, 15, 1960, CEvent::kPersonDate, 7, 2);
    ASSERT_EQ(CNoteDraft::gather(birthday, {"", "Party", false, 1}), 0);
    EXPECT_EQ(birthday.message, "Party");
    EXPECT_EQ(birthday.remind, 1);
    EXPECT_EQ(birthday.noticeDays, 7);
}
