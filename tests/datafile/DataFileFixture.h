#pragma once

// A data folder, a registry, a WIN.INI and message recorders for one test of the data file
// holder, and small models to put in it.

#include "CDataFile.h"
#include "CDataModel.h"
#include "HolidayTables.h"
#include "settings/CSettings.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The two person-date definitions and individuals people, each with a one-person household and a note of their own; the
// names carry tag, so that models of different tags differ. IDs of all three start at firstId.
CDataModel smallModel(int individuals, const std::string& tag = "", uint16_t firstId = 1);

// Little-endian items of a hand-made data file.
class FileBytes {
public:
    FileBytes& word(uint16_t value);
    FileBytes& text(const std::string& value); // a one-byte length, then the bytes
    FileBytes& newClass(uint16_t schema, const std::string& name);
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

Bytes readBytes(const std::string& path);
void writeBytes(const std::string& path, const Bytes& bytes);

class DataFileFixture : public ::testing::Test {
protected:
    DataFileFixture();
    ~DataFileFixture() override;

    // A holder for model over the data folder, as one start of the program makes it.
    std::unique_ptr<CDataFile> holder(CDataModel& model);
    // A folder of the test, created, with an INI file of that name holding "[Paths]" and
    // "DataPath=" dataFolder.
    std::string installFolder(const std::string& name, const std::string& iniName, const std::string& dataFolder);

    std::string dataFile() const { return root.file("data/PLANR32.DAT"); }
    std::string backupFile() const { return root.file("data/PLANR32.BAK"); }

    TempFolder root;
    std::string dataFolder;
    CSettings settings;
    RecordingMessages programMessages;
    RecordingMessages systemMessages;
    HolidayTables noTables; // the catalogue without its table definitions
};
