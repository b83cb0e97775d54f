/*
 * Fills the two question texts from core strings: the first line through textWithValue, the
 * duplicate question by replacing up to two "%s" marks in order.
 */
#include "ExchangeQuestionTexts.h"

#include "CoreStrings.h"

namespace {

constexpr std::string_view kPlaceholder = "%s";

} // namespace

std::string firstLineQuestionText(std::string_view line)
{
    return textWithValue(coreString(kFirstLineQuestion), line);
}

std::string duplicateQuestionText(std::string_view firstName, std::string_view lastName)
{
    std::string text(coreString(kDuplicateQuestion));
    const size_t first = text.find(kPlaceholder);
    // Without a mark the text comes back unchanged and neither name appears.
    if (first == std::string::npos) return text;
    text.replace(first, kPlaceholder.size(), firstName);
    // The search starts after the inserted first name: with "%s %s exists" and "Ann", the second
    // mark is found at 4, not inside the name.
    const size_t second = text.find(kPlaceholder, first + firstName.size());
    if (second != std::string::npos) text.replace(second, kPlaceholder.size(), lastName);
    return text;
}
