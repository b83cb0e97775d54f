#pragma once

#include <cstddef>
#include <vector>

// Why a line of an imported file was not taken as it stood.
enum class LineIssue {
    NoName,          // skipped: no first or last name
    Duplicate,       // skipped: already in the address book, and the user said No
    Unreadable,      // skipped: too long, too many fields, or a quote that never closes
    AddressBookFull, // skipped, and the import stopped: no person, household or note ID left
    DateLeftOut,     // taken, without a birthday or anniversary written in no known form
};

struct LineReport {
    size_t line; // line of the file the record starts on, from 1
    LineIssue issue;
};

// What an import did, for the message at its end.
struct ImportSummary {
    size_t taken = 0;   // people entered
    size_t skipped = 0; // data lines not entered (blank lines not counted)
    std::vector<LineReport> reports;
    bool stoppedEarly = false; // Cancel, a stop in the progress window, or a full address book
};
