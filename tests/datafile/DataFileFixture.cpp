/*
 * Gives the data file tests shared tools: smallModel builds linked models, FileBytes writes file
 * items by hand, readBytes and writeBytes move whole files. The fixture makes a data folder and
 * settings under a temporary root. Each holder() call wraps a model in a new CDataFile sharing
 * those settings and both recorders, so messages and settings carry over between holders within
 * one test. The destructor clears any AtomicFile fault a test injected.
 */
#include "DataFileFixture.h"

#include "platform/AtomicFile.h"
#include "platform/Registry.h"

#include <filesystem>
#include <fstream>
#include <iterator>

CDataModel smallModel(int individuals, const std::string& tag, uint16_t firstId)
{
    CDataModel model;
    // Setting all three counters before any allocateId makes the first person, household and note
    // of a model all get firstId.
    model.people.nextId = firstId;
    model.households.nextId = firstId;
    model.notes.nextId = firstId;
    model.definitions.add(CEvent::personDate("Birthday", CEvent::kPersonDate, model.definitions.allocateId()));
    model.definitions.add(CEvent::personDate("Anniversary", CEvent::kPersonDate, model.definitions.allocateId()));
    for (int i = 0; i < individuals; ++i) {
        // The household ID is taken before the person is made, because the person records it as
        // its family.
        const uint16_t familyId = model.households.allocateId();
        const std::string first = "Person" + std::to_string(i) + tag;
        auto person = std::make_unique<CPerson>(first, "Smith", "555-0100", "likes tulips", CPerson::kIndividual,
                                                familyId, model.people.allocateId());
        person->email = first + "@example.org";
        // add takes ownership; added refers to the stored person, which the household and note
        // then link to.
        CPerson& added = *model.people.add(std::move(person));
        CAddress address;
        address.street = std::to_string(i) + " Elm Street";
        address.extra = "seventh line";
        auto household = std::make_unique<CFamily>("Smith, " + first, address, "", CFamily::kIndividualHousehold,
                                                   familyId, model.people);
        household->addMember(added);
        model.households.add(std::move(household));
        const uint16_t noteId = model.notes.allocateId();
        // The arguments 1 + i % 12 and 1 + i % 28 vary with i; for i = 13 they are 2 and 14.
        auto note = std::make_unique<CReminder>(added.id, kNoId, 1 + i % 12, 1 + i % 28, 2024, 0, 3, noteId);
        note->subject = "Card for " + first;
        model.notes.add(std::move(note));
    }
    return model;
}

FileBytes& FileBytes::word(uint16_t value)
{
    // Low byte first: 0x1234 gives 0x34, then 0x12.
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
}

FileBytes& FileBytes::text(const std::string& value)
{
    bytes_.push_back(static_cast<uint8_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
}

FileBytes& FileBytes::newClass(uint16_t schema, const std::string& name)
{
    // newClass(100, "CPerson") gives FF FF 64 00 07 00, then the seven name bytes.
    word(0xFFFF).word(schema).word(static_cast<uint16_t>(name.size()));
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    return *this;
}

Bytes readBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector.
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const Bytes& bytes)
{
    // Truncates any earlier contents, so the file holds exactly these bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

DataFileFixture::DataFileFixture()
    : dataFolder(root.file("data")), settings(platform::Registry(root.file("registry.reg")))
{
    std::filesystem::create_directory(dataFolder);
}

DataFileFixture::~DataFileFixture()
{
    // Clears the injected fault so it cannot affect saves in the next test.
    platform::AtomicFile::injectFault(std::nullopt);
}

std::unique_ptr<CDataFile> DataFileFixture::holder(CDataModel& model)
{
    return std::make_unique<CDataFile>(model, dataFolder, settings, platform::Profile(root.file("win.ini")),
                                       programMessages, systemMessages);
}

std::string DataFileFixture::installFolder(const std::string& name, const std::string& iniName,
                                           const std::string& folderNamed)
{
    std::filesystem::create_directories(root.file(name));
    // Lines end in CRLF, and the value is written as given, trailing separator included.
    root.write(name + "/" + iniName, "[Paths]\r\nDataPath=" + folderNamed + "\r\n");
    return root.file(name);
}
