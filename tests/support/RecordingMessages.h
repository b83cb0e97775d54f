#pragma once

// A UserMessages for tests: remembers every message shown and answers from a queue, then with a
// default answer.

#include "platform/UserMessages.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

class RecordingMessages : public platform::UserMessages {
public:
    struct Shown {
        int stringId;     // the string resource shown, or 0 for a text
        std::string text; // the text shown, empty for a string resource
        platform::MessageButtons buttons;
    };

    explicit RecordingMessages(platform::MessageAnswer defaultAnswer = platform::MessageAnswer::Ok)
        : defaultAnswer_(defaultAnswer)
    {
    }

    // The answer to the next message not yet answered by an earlier queued answer.
    void queueAnswer(platform::MessageAnswer answer) { answers_.push_back(answer); }

    platform::MessageAnswer showMessage(int stringId, platform::MessageButtons buttons) override
    {
        shown_.push_back({stringId, {}, buttons});
        return nextAnswer();
    }

    platform::MessageAnswer showMessageText(const std::string& text, platform::MessageButtons buttons) override
    {
        shown_.push_back({0, text, buttons});
        return nextAnswer();
    }

    const std::vector<Shown>& shown() const { return shown_; }

    // The string ids of the messages shown, in order (0 for each text).
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (const Shown& message : shown_) ids.push_back(message.stringId);
        return ids;
    }

private:
    platform::MessageAnswer nextAnswer()
    {
        if (answers_.empty()) return defaultAnswer_;
        const platform::MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    platform::MessageAnswer defaultAnswer_;
    std::deque<platform::MessageAnswer> answers_;
    std::vector<Shown> shown_;
};
