#pragma once

#include "CAddress.h"
#include "CPerson.h"
#include "ImportField.h"

#include <memory>
#include <string>
#include <vector>

// One data line of an import read into a person and an address, not yet entered anywhere.
struct ImportedPerson {
    std::unique_ptr<CPerson> person; // names, phone, additional info, e-mail, mailing name, dates
    CAddress address;                // street (with line 2 and the apartment), city, state, zip, country
    bool unreadableDate = false;     // a birthday or anniversary was given in no known form and left out
};

// A line's fields and the mapping's field per column -> the person. Values lose the blanks
// around them and are cut to the characters their field keeps; columns beyond the mapping, and
// mapped columns the line lacks, are ignored. Line 2 of the street follows a CR LF, the
// apartment a blank. thisYear places two-digit years.
ImportedPerson readImportedPerson(const std::vector<std::string>& fields, const std::vector<ImportField>& mapping,
                                  int thisYear);
