/*
 * The first-line question only writes its message line and then takes the unattended base's
 * answer. The duplicate question goes to platform::automaticAnswer with Yes, No and Cancel
 * buttons.
 */
#include "CAutomaticImportQuestions.h"

#include "ExchangeQuestionTexts.h"
#include "platform/MessageAutoAnswer.h"

FirstLineAnswer CAutomaticImportQuestions::askFirstLine(std::string_view line, bool recognised)
{
    platform::writeMessageLine(kFirstLineQuestion, firstLineQuestionText(line));
    return CUnattendedImportQuestions::askFirstLine(line, recognised);
}

DuplicateAnswer CAutomaticImportQuestions::askDuplicate(std::string_view firstName, std::string_view lastName)
{
    const std::optional<platform::MessageAnswer> answer = platform::automaticAnswer(
        kDuplicateQuestion, duplicateQuestionText(firstName, lastName), platform::MessageButtons::YesNoCancel);
    // No answer, Yes and OK all keep the duplicate as Yes.
    switch (answer.value_or(platform::MessageAnswer::Yes)) {
    case platform::MessageAnswer::No:
        return DuplicateAnswer::No;
    case platform::MessageAnswer::Cancel:
        return DuplicateAnswer::Cancel;
    case platform::MessageAnswer::Ok:
    case platform::MessageAnswer::Yes:
        break;
    }
    return DuplicateAnswer::Yes;
}
