#pragma once

#include "ImportSummary.h"

#include <cstddef>
#include <string>

// The summary as the text shown after message 5402: how many people were added and lines
// skipped, then one line per reported line of the file (the first `listedLines` of them, then
// how many more), and whether the import stopped early. Lines are separated by "\n".
std::string importSummaryText(const ImportSummary& summary, size_t listedLines = 20);
