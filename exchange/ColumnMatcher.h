#pragma once

#include "ImportField.h"

#include <optional>
#include <string>
#include <vector>

// The automatic matching of a label line: per column the field it names, or nothing where the
// user is to choose.
struct ColumnProposal {
    std::vector<std::optional<ImportField>> fields;
    size_t recognised = 0; // columns matched by their label
};

// The label line's fields -> the proposal. A column matches by its text, ignoring case and
// blanks around it: our own labels and the header names of the common address-book exports
// ("Given Name", "Family Name", "E-mail 1 - Value", "Home Street", "Primary Email"...). Where
// several columns name one field, the likeliest wins (home before business). When the line is
// recognised as a header (first and last name found, or most columns matched), every other
// column starts as None; otherwise they are left for the user. Empty columns are None.
ColumnProposal matchColumns(const std::vector<std::string>& labels);
