#pragma once

// Why a data file could not be opened, as the load tells the causes apart.

enum class OpenFailure {
    NotFound,     // no such file: the caller builds the default data
    AccessDenied, // no right to read it, or another program holds it: the program stops
    BadPath,      // the path cannot name a file: the program stops with message 5313
    Other,        // anything else: the user decides between default data and empty lists
};

// An errno value from opening or reading a file -> its cause.
OpenFailure openFailureOf(int error);
