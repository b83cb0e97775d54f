/*
 * Gives import tests a scripted CImportQuestions and a CExchangeMessages that records message ids.
 * A test sets the public answer fields before running an import, then reads the recorded fields
 * afterwards to see what the import asked and showed.
 */
#pragma once

#include "CColumnMapping.h"
#include "CExchangeMessages.h"
#include "CImportQuestions.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Answers the import's questions from a script and records what was asked.
class ScriptedQuestions : public CImportQuestions {
public:
    // Keeps the line and its recognised flag for the test to check, and gives the preset firstLine
    // answer.
    FirstLineAnswer askFirstLine(std::string_view line, bool recognised) override
    {
        shownLine = line;
        lineRecognised = recognised;
        return firstLine;
    }
    // editMapping, when set, lets a test change the column mapping before import. reminderDays
    // always overwrites the option, and the returned value is the preset acceptMapping.
    bool chooseMapping(CColumnMapping& mapping, ImportOptions& options) override
    {
        if (editMapping) editMapping(mapping);
        options.reminderDays = reminderDays;
        return acceptMapping;
    }
    // Records the name as "first last" and gives queued answers in order. Once the queue is empty,
    // every further question gets No.
    DuplicateAnswer askDuplicate(std::string_view firstName, std::string_view lastName) override
    {
        askedDuplicates.push_back(std::string(firstName) + " " + std::string(lastName));
        if (duplicateAnswers.empty()) return DuplicateAnswer::No;
        const DuplicateAnswer answer = duplicateAnswers.front();
        duplicateAnswers.pop_front();
        return answer;
    }
    // Answers true to every progress report.
    bool showProgress(size_t, size_t) override { return true; }

    FirstLineAnswer firstLine = FirstLineAnswer::Label;
    std::function<void(CColumnMapping&)> editMapping;
    bool acceptMapping = true;
    uint16_t reminderDays = 0;
    std::deque<DuplicateAnswer> duplicateAnswers;

    std::string shownLine;
    bool lineRecognised = false;
    std::vector<std::string> askedDuplicates;
};

// Keeps only each message id; the message text is dropped.
class RecordedMessages : public CExchangeMessages {
public:
    void show(int messageId, std::string_view) override { ids.push_back(messageId); }
    std::vector<int> ids;
};
