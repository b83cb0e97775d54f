/*
 * One process-wide pointer; install replaces it without deleting the old one, and null uninstalls.
 */
#include "CApplicationActions.h"

namespace {

CApplicationActions* installedActions = nullptr;

} // namespace

CApplicationActions* CApplicationActions::installed()
{
    return installedActions;
}

void CApplicationActions::install(CApplicationActions* actions)
{
    installedActions = actions;
}
