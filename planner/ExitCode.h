#pragma once

// The planner's exit codes, so that a script or launcher can tell what happened: 0 for a
// normal end, a code of its own for each way the program stops short.
enum class ExitCode {
    Normal = 0,
    AnotherCopyRunning = 3, // another planner runs: message 5317
    NoInstallPath = 4,      // the settings name no installation folder: message 5444
    NoDataPath = 5,         // the settings name no data folder: message 5445
    NoHolidayTables = 6,    // libCalendra.so cannot be loaded: message 5306
    DataFileUnusable = 7,   // the data file can neither be opened nor safely replaced
    NoDisplay = 8,          // a mode with screens started where there is no display
    DataFileNotSaved = 9,   // "-x" or "-i" could not write the data file
    ExchangeNotDone = 10,   // "-i" or "-e" ended without reading or writing its file: cancelled,
                            // refused, unwritable, or no one to export
};
