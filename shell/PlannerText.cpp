/*
 * Converts UTF-8 views from the string tables and templates to QString.
 */
#include "PlannerText.h"

#include "PlannerStrings.h"

QString utf8Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString plannerText(int id)
{
    return utf8Text(plannerString(id));
}
