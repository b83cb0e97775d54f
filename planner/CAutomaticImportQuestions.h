#pragma once

#include "CUnattendedImportQuestions.h"

// The import's questions while message boxes answer themselves (ALMANORA_MESSAGE_ANSWER): each
// question writes its line as the boxes do; the first line and the mapping are settled as in
// any unattended import, and a duplicate takes the answer the variable names (OK: Yes).
class CAutomaticImportQuestions : public CUnattendedImportQuestions {
public:
    // The base's fixed answer goes unused: each duplicate takes the variable's answer.
    CAutomaticImportQuestions() : CUnattendedImportQuestions(DuplicateAnswer::Yes) { }

    FirstLineAnswer askFirstLine(std::string_view line, bool recognised) override;
    DuplicateAnswer askDuplicate(std::string_view firstName, std::string_view lastName) override;
};
