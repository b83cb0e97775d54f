/*
 * Checks the recording message double. Queued answers are handed out first, in order, and then the
 * default given at construction is used. Every call is logged, and a message shown by text is
 * logged with id 0.
 */
#include "tests/support/RecordingMessages.h"

#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::MessageButtons;

TEST(RecordingMessages, RecordsEveryMessageAndAnswersFromTheQueueThenTheDefault)
{
    RecordingMessages messages(MessageAnswer::No);
    messages.queueAnswer(MessageAnswer::Yes);
    messages.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(messages.showMessage(5306, MessageButtons::Ok), MessageAnswer::Yes);
    EXPECT_EQ(messages.showMessageText("Save changes?", MessageButtons::YesNoCancel), MessageAnswer::Cancel);
    // The queue is used up by now, so the constructor's No is returned.
    EXPECT_EQ(messages.showMessage(5200, MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(messages.shownIds(), (std::vector<int>{5306, 0, 5200}));
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[1].text, "Save changes?");
    EXPECT_EQ(messages.shown()[1].buttons, MessageButtons::YesNoCancel);
}
