#pragma once

#include <string>
#include <string_view>

// The texts of the import's two questions, as the dialogs show them and an unattended run writes
// them.

inline constexpr int kFirstLineQuestion = 5246;
inline constexpr int kDuplicateQuestion = 5268;

// Message 5246 with the first line (its fields joined by ", ").
std::string firstLineQuestionText(std::string_view line);

// Message 5268 with the person's first and last name. A name that itself holds "%s" stays as
// it is.
std::string duplicateQuestionText(std::string_view firstName, std::string_view lastName);
