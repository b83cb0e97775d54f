#pragma once

#include <cstddef>
#include <cstdint>

// Reads `size` bytes as an imported comma-separated file: decoding, every record, every field
// through the date parser, and the whole import into an empty address book with every question
// answered yes. Refusals and skipped lines are expected outcomes; a crash, a hang or a
// sanitizer report is a fault.
void readCsvInput(const uint8_t* data, size_t size);
