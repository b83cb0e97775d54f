#pragma once

#include "Record.h"

#include <string>

// The postal address of a household, stored in place inside its CFamily.
class CAddress : public CRecord {
public:
    static const RecordClass kClass; // schema 100

    const RecordClass& recordClass() const override { return kClass; }
    void serialize(Archive& ar) override;

    std::string street; // line 1, then CR LF and line 2 when there is one
    std::string city;
    std::string state;
    std::string zip;
    std::string country;
    std::string phone;
    std::string extra; // a seventh line no screen fills; carried through load and save as is
};
