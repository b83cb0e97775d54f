// Reading comma-separated files as other programs write them, and as hostile input makes them.

#include "CCsvReader.h"
#include "CsvDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Requires every record to be Complete and collects only the fields.
Rows readAll(std::string_view text)
{
    CCsvReader reader(text);
    Rows rows;
    CsvRecord record;
    while (reader.next(record)) {
        EXPECT_EQ(record.status, CsvRecordStatus::Complete) << "line " << record.firstLine;
        rows.push_back(record.fields);
    }
    return rows;
}

// Keeps whole records, so tests can check status, line and capped fields.
std::vector<CsvRecord> records(std::string_view text)
{
    CCsvReader reader(text);
    std::vector<CsvRecord> all;
    CsvRecord record;
    while (reader.next(record)) all.push_back(record);
    return all;
}

} // namespace

// Quoted fields keep commas, line breaks and doubled quotes as single quotes. An undoubled quote
// inside a quoted field is kept when it is not followed by a separator or line end. Blanks around
// unquoted fields are cut. CR, LF and CRLF all end a line. A blank line is one empty field, and a
// last record without a line end is still read.
TEST(CsvReader, FieldsFollowRfc4180AndTheOlderUndoubledQuotes)
{
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"quoted comma stays in the field", "\"Smith, Jr.\",John\r\n", {{"Smith, Jr.", "John"}}},
        {"quoted line break stays in the field",
         "\"12 Oak St\r\nApt 4\",X\r\nA,B\r\n",
         {{"12 Oak St\r\nApt 4", "X"}, {"A", "B"}}},
        {"doubled quote is one quote", "\"Bob \"\"Bobby\"\" Lee\",x\n", {{"Bob \"Bobby\" Lee", "x"}}},
        {"empty fields and a last empty field", "a,,b,\n", {{"a", "", "b", ""}}},
        {"blanks around unquoted fields are cut", "  Ann  , Lee\n", {{"Ann", "Lee"}}},
        {"undoubled quote inside a quoted field", "\"Bob \"Bobby\" Lee\",x\n", {{"Bob \"Bobby\" Lee", "x"}}},
        {"undoubled quote ending the text", "x,\"He said \"hi\"\"", {{"x", "He said \"hi\""}}},
        {"doubled quote before a separator is one quote", "\"a \"\"b\"\", c\",x\n", {{"a \"b\", c", "x"}}},
        {"empty quoted field", "\"\",\"\"\n", {{"", ""}}},
        {"no line end after the last record", "a,b", {{"a", "b"}}},
        {"lone CR line ends", "a\rb\r", {{"a"}, {"b"}}},
        {"blank line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(c.text), c.rows);
    }
}

// The separator is whichever of comma, semicolon and tab appears most in the first line, outside
// quotes. A tie, or a line with none of them, gives a comma.
TEST(CsvReader, SeparatorIsWhatTheFirstLineShowsMost)
{
    struct Case {
        std::string text;
        char separator;
    };
    const Case cases[] = {
        {"Last Name;First Name;City\nM\xC3\xBCller;Jo, Ann;Wien\n", ';'},
        {"Last Name\tFirst Name\tCity\n", '\t'},
        {"Last Name,First Name;x\n", ','},
        {"\"a;b;c\",d\n", ','},
        {"Name\n", ','},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCsvReader::detectSeparator(c.text), c.separator) << c.text;
    }
    // The reader finds the separator itself, so the quoted comma stays inside its field.
    EXPECT_EQ(readAll("Last;First\nM\xC3\xBCller;\"Jo, Ann\"\n"),
              (Rows{{"Last", "First"}, {"M\xC3\xBCller", "Jo, Ann"}}));
}

TEST(CsvReader, RecordsKnowTheLineTheyStartOn)
{
    const auto all = records("h1,h2\r\n\"two\r\nlines\",x\r\nlast,y\r\n");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].firstLine, 1u);
    EXPECT_EQ(all[1].firstLine, 2u);
    EXPECT_EQ(all[2].firstLine, 4u);
}

// Hostile input ends in a typed status, in time linear in its length and with bounded memory.
TEST(CsvReader, HostileInputGivesATypedStatus)
{
    const std::string longLine = std::string(10 * 1024 * 1024, 'x') + "\nAnn,Lee\n";
    auto all = records(longLine);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].status, CsvRecordStatus::TooLong);
    EXPECT_LE(all[0].fields[0].size(), CCsvReader::kMaxRecordBytes);
    EXPECT_EQ(all[1].fields, (std::vector<std::string>{"Ann", "Lee"}));

    all = records(std::string(1000000, ',') + "\nAnn,Lee\n");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].status, CsvRecordStatus::TooManyFields);
    EXPECT_EQ(all[0].fields.size(), CCsvReader::kMaxFields);
    EXPECT_EQ(all[1].status, CsvRecordStatus::Complete);

    // An opening quote that never closes swallows the rest of the text, Smith,John included, into
    // one record.
    all = records("\"Last Name,First Name\nSmith,John\n");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].status, CsvRecordStatus::UnterminatedQuote);

    // Even with no line end at all, the unterminated field is capped at kMaxRecordBytes.
    all = records("\"" + std::string(200000, 'q'));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].status, CsvRecordStatus::UnterminatedQuote);
    EXPECT_EQ(all[0].fields[0].size(), CCsvReader::kMaxRecordBytes);
}

// A byte-order mark decides the encoding. Without one, valid UTF-8 is taken as UTF-8, and anything
// else is read as Windows-1252, whose high bytes become multi-byte UTF-8.
TEST(CsvDecoder, EncodingsAreDetected)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string utf8;
        CsvEncoding encoding;
    };
    const Case cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFRen\xC3\xA9\n", "Ren\xC3\xA9\n", CsvEncoding::Utf8},
        {"UTF-8 without a byte-order mark", "Ren\xC3\xA9\n", "Ren\xC3\xA9\n", CsvEncoding::Utf8},
        {"UTF-16 little-endian", std::string("\xFF\xFER\0\xE9\0\n\0", 8), "R\xC3\xA9\n", CsvEncoding::Utf16LE},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0R\0\xE9\0\n", 8), "R\xC3\xA9\n", CsvEncoding::Utf16BE},
        {"Windows-1252", "Ren\xE9 \x80\n", "Ren\xC3\xA9 \xE2\x82\xAC\n", CsvEncoding::Windows1252},
        {"invalid UTF-8 falls back to Windows-1252", "\xC3(\n", "\xC3\x83(\n", CsvEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = decodeCsvBytes(c.bytes);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->utf8, c.utf8);
        EXPECT_EQ(text->encoding, c.encoding);
    }
}

// Refused are a NUL byte in 8-bit text, a UTF-16 text with an odd number of bytes after its mark,
// and a first line one byte longer than kMaxFirstLineBytes.
TEST(CsvDecoder, WhatIsNotTextIsRefused)
{
    const std::string notText[] = {
        std::string("Last,First\nSm\0th,John\n", 23),
        std::string("\xFF\xFE"
                    "a\0b",
                    5),
        std::string(kMaxFirstLineBytes + 1, 'x'),
    };
    for (const std::string& bytes : notText) {
        EXPECT_FALSE(decodeCsvBytes(bytes).has_value());
    }
    // A first line of exactly kMaxFirstLineBytes is accepted, and empty input decodes too.
    EXPECT_TRUE(decodeCsvBytes(std::string(kMaxFirstLineBytes, 'x')).has_value());
    EXPECT_TRUE(decodeCsvBytes("").has_value());
}
