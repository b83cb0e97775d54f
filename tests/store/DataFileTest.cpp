#include "StoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The four collections of a file with no definitions and no notes.
ByteBuilder& emptyTail(ByteBuilder& b)
{
    return b.word(0)
        .word(2)
        .word(5) // definitions: none, tables version 2, next ID 5
        .word(0)
        .word(1); // notes: none, next ID 1
}

// Person fields 1-9.
ByteBuilder& personHead(ByteBuilder& b, uint16_t id, uint16_t familyId, uint16_t flags)
{
    return b.text("Ann").text("Smith").word(id).word(familyId).text("555").word(flags).dword(0).dword(0).text("");
}

} // namespace

TEST(DataFile, WholeModelStoresLoadsAndStoresAgainByteForByte)
{
    CDataModel original = sampleModel();
    const Bytes bytes = original.storeToBytes();

    CDataModel loaded;
    loaded.loadFromBytes(bytes);
    expectSameModel(original, loaded);
    EXPECT_EQ(loaded.storeToBytes(), bytes);
    // The index of the definitions is there without being asked for.
    ASSERT_NE(loaded.definitions.lookup(5), nullptr);
    EXPECT_EQ(loaded.definitions.lookup(5)->name, "Passover");
}

// A household's members are the people list's own objects again after loading.
TEST(DataFile, LoadingRestoresSharedPeople)
{
    CDataModel model = sampleModel();
    CDataModel loaded;
    loaded.loadFromBytes(model.storeToBytes());
    for (const auto& [familyId, family] : loaded.households.entries()) {
        for (const auto& [personId, member] : family->members.entries()) {
            EXPECT_EQ(member, loaded.people.lookup(personId)) << "household " << familyId;
        }
    }
    const CFamily& muller = *loaded.households.lookup(3);
    CPerson* carl = muller.members.lookup(muller.firstRealMemberId());
    carl->firstName = "Karl";
    EXPECT_EQ(loaded.people.findByName("Karl", "Müller"), carl);
}

// One person with ID 1 and the household that lists it: the whole file, byte for byte.
TEST(DataFile, OnePersonAndItsHouseholdAsBytes)
{
    CDataModel model;
    CAddress none;
    model.people.add(
        std::make_unique<CPerson>("Ann", "Smith", "555", "", CPerson::kIndividual, 1, model.people.allocateId()));
    CFamily& household = *model.households.add(std::make_unique<CFamily>(
        "Smith, Ann", none, "", CFamily::kIndividualHousehold, model.households.allocateId(), model.people));
    household.addMember(*model.people.lookup(1));
    model.definitions.nextId = 5;

    ByteBuilder expected;
    expected.word(1).word(1).newClass(200, "CPerson"); // class index 1, the person index 2
    personHead(expected, 1, 1, 0x0400).text("").text("").text("").text("").word(2);
    expected.word(1)
        .word(1)
        .newClass(100, "CFamily")
        .text("Smith, Ann")
        .word(1)
        .word(0xFFFF)
        .word(0x0400)
        .text("")
        .text("")
        .text("")
        .text("")
        .text("")
        .text("")
        .text("")
        .text("")
        .word(1)
        .word(1)
        .word(0x0002)
        .word(1) // members: the person by its index
        .word(2);
    emptyTail(expected);
    EXPECT_EQ(model.storeToBytes(), expected.result());
}

// A person stored before the e-mail alias existed loads without it and is stored in the new form.
TEST(DataFile, SchemaHundredPersonLoadsAndIsStoredAsSchemaTwoHundred)
{
    const auto file = [](uint16_t schema) {
        ByteBuilder b;
        b.word(1).word(1).newClass(schema, "CPerson");
        personHead(b, 1, 0xFFFF, 0).text("Ann S.").text("").text("ann@example.org");
        if (schema == 200) b.text("");
        b.word(2).word(0).word(1);
        return emptyTail(b).result();
    };
    CDataModel model;
    model.loadFromBytes(file(100));
    const CPerson& ann = *model.people.lookup(1);
    EXPECT_EQ(ann.email, "ann@example.org");
    EXPECT_EQ(ann.emailAlias, "");
    EXPECT_EQ(model.storeToBytes(), file(200));
}

// The older product's records: a person of nine fields and an address of six lines.
TEST(DataFile, LegacyLayoutReadsShortRecordsAndStoresFullOnes)
{
    ByteBuilder b;
    b.word(1).word(1).newClass(100, "CPerson");
    personHead(b, 1, 1, 0x0400).word(2);
    b.word(1).word(1).newClass(100, "CFamily").text("Smith, Ann").word(1).word(0xFFFF).word(0x0400).text("");
    b.text("1 Elm St").text("Ashford").text("").text("").text("").text("555");
    b.word(1).word(1).word(2).word(1).word(2);
    emptyTail(b);

    CDataModel model;
    model.loadFromBytes(b.result(), LegacyLayout{true, true});
    const CPerson& ann = *model.people.lookup(1);
    EXPECT_EQ(ann.additionalInfo, "");
    EXPECT_EQ(ann.email, "");
    EXPECT_EQ(model.households.lookup(1)->address.phone, "555");

    CDataModel again;
    again.loadFromBytes(model.storeToBytes());
    expectSameModel(model, again);
}

TEST(DataFile, DefinitionWithAnotherSchemaIsRefused)
{
    ByteBuilder b;
    b.word(0).word(1).word(0).word(1);
    b.word(1)
        .newClass(101, "CEvent")
        .word(1)
        .text("Birthday")
        .word(0xFFFF)
        .word(0xFFFF)
        .word(1)
        .word(7)
        .word(0xFFFF)
        .word(0xFFFF)
        .word(0xFFFF)
        .word(0xFFFF);
    EXPECT_EQ(loadErrorKind(b.result()), ArchiveErrorKind::UnsupportedSchema);
}

// Definitions are stored twice; a writer that leaves out the second copy makes a file that
// does not load.
TEST(DataFile, DefinitionsWithoutTheirSecondCopyAreRefused)
{
    CDataModel model = sampleModel();
    MemorySink sink;
    {
        Archive ar(sink);
        model.people.serialize(ar);
        model.households.serialize(ar);
        ar.writeCount(static_cast<uint32_t>(model.definitions.size()));
        for (const auto& definition : model.definitions.definitions()) ar.writeObject(definition.get());
        ar.writeWord(2);
        ar.writeWord(model.definitions.nextId);
        model.notes.serialize(ar);
        ar.flush();
    }
    CDataModel loaded;
    EXPECT_THROW(loaded.loadFromBytes(sink.bytes()), ArchiveError);
}

// The two words after the definitions are the tables version and the next ID, except in files
// that wrote them the other way round, told by a next ID of 1.
TEST(DataFile, TablesVersionAndNextIdWords)
{
    struct Case {
        uint16_t first, second;
        uint16_t nextId, tablesVersion;
    };
    const Case cases[] = {{2, 5, 5, 2}, {40, 1, 40, 1}, {1, 40, 40, 1}, {2, 1, 2, 1}};
    for (const Case& c : cases) {
        ByteBuilder b;
        b.word(0).word(1).word(0).word(1).word(0).word(c.first).word(c.second).word(0).word(1);
        CDataModel model;
        model.loadFromBytes(b.result());
        EXPECT_EQ(model.definitions.nextId, c.nextId) << c.first << "," << c.second;
        EXPECT_EQ(model.definitions.tablesVersion, c.tablesVersion) << c.first << "," << c.second;
    }
}

// Storing writes the version of the tables now loaded, not the one the file came with.
TEST(DataFile, StoringWritesTheLoadedTablesVersion)
{
    CDataModel model;
    model.definitions.currentTablesVersion = 3;
    model.loadFromBytes(ByteBuilder().word(0).word(1).word(0).word(1).word(0).word(2).word(9).word(0).word(1).result());
    EXPECT_EQ(model.definitions.tablesVersion, 2);
    const Bytes stored = model.storeToBytes();
    EXPECT_EQ(stored, ByteBuilder().word(0).word(1).word(0).word(1).word(0).word(3).word(9).word(0).word(1).result());
}

// Files whose records do not hang together are refused before anything could point at a
// person nobody owns.
TEST(DataFile, BrokenLinksAreCorruptIndex)
{
    const auto person = [](ByteBuilder& b, uint16_t id) {
        personHead(b, id, 1, 0x0800).text("").text("").text("").text("");
    };
    const auto household = [](ByteBuilder& b, uint16_t entryPersonId) {
        b.text("Smith").word(1).word(entryPersonId).word(0x0800).text("");
        for (int i = 0; i < 7; ++i) b.text("");
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    {
        ByteBuilder b; // the same key twice in the people list
        b.word(2).word(1).newClass(200, "CPerson");
        person(b, 1);
        b.word(1).word(0x8001);
        person(b, 1);
        b.word(2).word(0).word(1);
        cases.push_back({"duplicate person key", emptyTail(b).result()});
    }
    {
        ByteBuilder b; // a null reference in the people list
        b.word(1).word(1).word(0).word(2).word(0).word(1);
        cases.push_back({"null person", emptyTail(b).result()});
    }
    {
        ByteBuilder b; // a member that is a new person, not the people list's
        b.word(0).word(1).word(1).word(1).newClass(100, "CFamily");
        household(b, 0xFFFF);
        b.word(1).word(7).newClass(200, "CPerson");
        person(b, 7);
        b.word(1).word(2);
        cases.push_back({"member outside the people list", emptyTail(b).result()});
    }
    {
        ByteBuilder b; // one person in two households
        b.word(1).word(1).newClass(200, "CPerson");
        person(b, 1);
        b.word(2).word(2).word(1).newClass(100, "CFamily");
        household(b, 0xFFFF);
        b.word(1).word(1).word(2).word(1);
        b.word(2).word(0x8003);
        household(b, 0xFFFF);
        b.word(1).word(1).word(2).word(1).word(3);
        cases.push_back({"person in two households", emptyTail(b).result()});
    }
    {
        ByteBuilder b; // an entry person that does not exist
        b.word(0).word(1).word(1).word(1).newClass(100, "CFamily");
        household(b, 9);
        b.word(0).word(1).word(2);
        cases.push_back({"missing entry person", emptyTail(b).result()});
    }
    for (const Case& c : cases) EXPECT_EQ(loadErrorKind(c.bytes), ArchiveErrorKind::CorruptIndex) << c.what;
}

// Every cut of a valid file fails with EndOfFile and leaves the model it was loaded into as it was.
TEST(DataFile, EveryTruncationIsEndOfFile)
{
    CDataModel model = sampleModel();
    const Bytes bytes = model.storeToBytes();
    CDataModel target = sampleModel();
    for (size_t size = 0; size < bytes.size(); ++size) {
        try {
            target.loadFromBytes(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
            ADD_FAILURE() << "a cut at " << size << " loaded";
        } catch (const ArchiveError& error) {
            ASSERT_EQ(error.kind(), ArchiveErrorKind::EndOfFile) << "cut at " << size << ": " << error.what();
        }
    }
    expectSameModel(model, target);
}
