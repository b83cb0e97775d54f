#pragma once

#include "RecordIds.h"

#include <cstdint>

// How a series edit ended, in the terms the note page acts on.
enum class SeriesOutcome {
    Stored,    // the list changed: mark the data modified, save it, end the page with OK
    Deleted,   // dates were removed: mark the data modified, save it, end the page as Cancel does
    Unchanged, // nothing differed: end the page without touching the list
    Refused,   // show messageId and stay on the page; the list is untouched
    Invalid,   // the request does not fit the list (no such note, the opened date is not one of
               // its dates, an end before the opened date, no free note ID); the list is untouched
};

struct SeriesResult {
    SeriesOutcome outcome = SeriesOutcome::Unchanged;
    int messageId = 0;       // string id to show with Refused; 0 otherwise
    uint16_t noteId = kNoId; // the note that now holds the opened date; kNoId when none does
};
