#pragma once

#include "CDataModel.h"
#include "DefinitionDates.h"

#include <cstdint>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Little-endian bytes of a hand-made data file.
class ByteBuilder {
public:
    ByteBuilder& word(uint16_t value);
    ByteBuilder& dword(uint32_t value);
    // A short string: its one-byte length, then its bytes.
    ByteBuilder& text(std::string_view value);
    // A new class tag with its class record.
    ByteBuilder& newClass(uint16_t schema, std::string_view name);
    ByteBuilder& bytes(const Bytes& more);
    const Bytes& result() const { return bytes_; }

private:
    Bytes bytes_;
};

// Definition dates for tests: a definition without a rule falls on its own month and day
// (none for -1); one with a rule falls on 10 April of any year.
class FakeDefinitionDates : public DefinitionDates {
public:
    MonthDay dateIn(const CEvent& definition, int year) const override;
};

// A whole model: individuals with their own households, a family with its entry person and
// members, the person-date and holiday definitions, and notes of every repeat type with a
// series, birthdays and an anniversary.
CDataModel sampleModel();

// Every stored field of the two models agrees (gtest failures otherwise).
void expectSameModel(const CDataModel& expected, const CDataModel& actual);

// The ArchiveError kind that loading `bytes` into a fresh model gives; fails the test when it loads.
ArchiveErrorKind loadErrorKind(const Bytes& bytes, LegacyLayout legacy = {});
