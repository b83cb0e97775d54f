/*
 * Checks automatic answering of message boxes, driven by the environment variable named
 * kMessageAnswerVariable. When it holds a known answer, automaticAnswer picks a button and writes
 * the message to standard error; when it is unset or unknown, automaticAnswer gives no answer.
 * TearDown unsets the variable, so each test starts without it.
 */
#include "platform/MessageAutoAnswer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using platform::automaticAnswer;
using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

class MessageAutoAnswerTest : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv(platform::kMessageAnswerVariable); }
};

} // namespace

// The answer asked for when the box offers it, else the box's first button.
TEST_F(MessageAutoAnswerTest, AnswersWithTheWantedOrTheFirstButton)
{
    // Matching ignores case ("NO" picks No), and an answer the box does not offer falls back to
    // its first button: "cancel" on YesNo gives Yes.
    const struct {
        const char* wanted;
        MessageButtons buttons;
        MessageAnswer expected;
    } cases[] = {
        {"ok", MessageButtons::Ok, MessageAnswer::Ok},
        {"NO", MessageButtons::YesNo, MessageAnswer::No},
        {"no", MessageButtons::OkCancel, MessageAnswer::Ok},
        {"cancel", MessageButtons::YesNoCancel, MessageAnswer::Cancel},
        {"cancel", MessageButtons::YesNo, MessageAnswer::Yes},
        {"yes", MessageButtons::Ok, MessageAnswer::Ok},
        {"ok", MessageButtons::YesNoCancel, MessageAnswer::Yes},
    };
    for (const auto& c : cases) {
        ::setenv(platform::kMessageAnswerVariable, c.wanted, 1);
        ::testing::internal::CaptureStderr();
        // Standard error is captured only to keep each case's log line out of the test output.
        EXPECT_EQ(automaticAnswer(5317, "text", c.buttons), c.expected) << c.wanted;
        ::testing::internal::GetCapturedStderr();
    }
}

TEST_F(MessageAutoAnswerTest, WritesOneLinePerMessage)
{
    ::setenv(platform::kMessageAnswerVariable, "ok", 1);
    ::testing::internal::CaptureStderr();
    automaticAnswer(5447, "You managed to create a bad family record.\r\nPlease notify Development.",
                    MessageButtons::Ok);
    automaticAnswer(0, "built", MessageButtons::Ok);
    // Each message is one line of the form "message <id>: <text>", and the "\r\n" inside the text
    // becomes two spaces.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "message 5447: You managed to create a bad family record.  Please notify Development.\n"
              "message 0: built\n");
}

TEST_F(MessageAutoAnswerTest, ShowsTheBoxWhenUnsetOrUnknown)
{
    // Unset, nothing is answered automatically and automaticAnswer returns no answer.
    EXPECT_FALSE(platform::automaticAnswersOn());
    EXPECT_FALSE(automaticAnswer(5317, "text", MessageButtons::Ok));
    ::setenv(platform::kMessageAnswerVariable, "maybe", 1);
    // "maybe" is no known answer and counts as unset, while "Yes" with a capital turns answering
    // on.
    EXPECT_FALSE(platform::automaticAnswersOn());
    EXPECT_FALSE(automaticAnswer(5317, "text", MessageButtons::Ok));
    ::setenv(platform::kMessageAnswerVariable, "Yes", 1);
    EXPECT_TRUE(platform::automaticAnswersOn());
}
