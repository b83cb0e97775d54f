#pragma once

// The string tables and templates hold UTF-8; the screens show it as Qt text.

#include <QString>

#include <string_view>

QString utf8Text(std::string_view utf8);

// The text of string resource id (empty for an id no table has).
QString plannerText(int id);
