#pragma once

#include <string>

class CFamilyList;
class CPersonList;

// Message ids of the export.
inline constexpr int kNothingToExportMessage = 5411; // no names in the address book
inline constexpr int kExportedMessage = 5403;

// Whether the export would write any row: someone besides household entries.
bool hasPeopleToExport(const CPersonList& people);

// The address book as the bytes of a comma-separated file (UTF-8, CCsvWriter's form): a header
// of twelve labels, then one row per person in ID order, household entries left out, each with
// its household's address: last and first name, the street's first line and the rest, city,
// state, zip, country, phone, "Birth." and "Anniv." with the date text (the year left out when
// not known; an empty field for no date), additional info.
std::string exportAddressBook(const CPersonList& people, const CFamilyList& households);
