/*
 * Answers the import's questions without a user. The label decision follows the matcher's verdict,
 * mapping and progress always go on, and every duplicate gets the answer fixed at construction.
 */
#include "CUnattendedImportQuestions.h"

FirstLineAnswer CUnattendedImportQuestions::askFirstLine(std::string_view, bool recognised)
{
    return recognised ? FirstLineAnswer::Label : FirstLineAnswer::Data;
}

bool CUnattendedImportQuestions::chooseMapping(CColumnMapping&, ImportOptions&)
{
    return true;
}

DuplicateAnswer CUnattendedImportQuestions::askDuplicate(std::string_view, std::string_view)
{
    return duplicateAnswer_;
}

bool CUnattendedImportQuestions::showProgress(size_t, size_t)
{
    return true;
}
