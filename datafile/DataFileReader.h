#pragma once

// Reading a whole data file into the model.

#include "Archive.h"
#include "CDataModel.h"

#include <string>

struct DataFileReadResult {
    enum class Outcome {
        Loaded,     // the model holds the file's data
        OpenFailed, // the file could not be opened; error says why
        ReadFailed, // the file opened but could not be read; error says why
        Damaged,    // the file's contents do not decode
    };
    Outcome outcome = Outcome::Loaded;
    int error = 0; // errno value of OpenFailed and ReadFailed
};

// Loads the four collections of the file at path, in the older product's layout when legacy
// switches are on. Only a Loaded outcome changes the model.
DataFileReadResult readDataFile(const std::string& path, LegacyLayout legacy, CDataModel& model);
