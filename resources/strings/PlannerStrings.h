#pragma once

// The string table of the planner's screens: hints (4000-4279), menu descriptions (by command
// id), the screens' own texts and the message box titles. Ids the table lacks are looked up in
// the core table, so the screens reach every message through one function.

#include "CoreStrings.h"

#include <span>
#include <string_view>

// Any id -> the text of that string resource (planner table, else core table), or an empty view.
std::string_view plannerString(int id);

// The planner's own entries, sorted by strictly increasing id.
std::span<const CoreString> plannerStringTable();
