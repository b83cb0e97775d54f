/*
 * Checks that CCsvWriter puts a byte order mark first, quotes fields that need it, doubles inner
 * quotes and ends records with CRLF, and that CCsvReader gets the same fields back from a written
 * record.
 */
#include "CCsvReader.h"
#include "CCsvWriter.h"

#include <gtest/gtest.h>

TEST(CsvWriter, WritesUtf8WithAByteOrderMarkCrLfAndDoubledQuotes)
{
    CCsvWriter writer;
    writer.plain("Last Name");
    // plain() still quotes a field holding a comma, as the expected "a,b" shows.
    writer.plain("a,b");
    writer.endRecord();
    writer.quoted("Bob \"Bobby\" Lee");
    // plain("") writes nothing between the commas, while quoted("") on the next line writes a pair
    // of quotes.
    writer.plain("");
    writer.quoted("");
    writer.quoted("line 1\r\nline 2");
    writer.endRecord();
    EXPECT_EQ(writer.bytes(),
              "\xEF\xBB\xBFLast Name,\"a,b\"\r\n\"Bob \"\"Bobby\"\" Lee\",,\"\",\"line 1\r\nline 2\"\r\n");
}

TEST(CsvWriter, WhatItWritesReadsBackTheSame)
{
    const std::vector<std::string> fields = {"Smith, Jr.",          "\"", "\"\"x\"", "a\r\nb", " lead", "",
                                             "\xC3\xA9\xE2\x82\xAC"};
    CCsvWriter writer;
    for (const auto& field : fields) writer.quoted(field);
    writer.endRecord();
    // The reader gets the bytes after the three-byte mark.
    CCsvReader reader(std::string_view(writer.bytes()).substr(3));
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.status, CsvRecordStatus::Complete);
    EXPECT_EQ(record.fields, fields);
    EXPECT_FALSE(reader.next(record));
}
