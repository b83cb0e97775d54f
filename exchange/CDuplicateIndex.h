#pragma once

#include <set>
#include <string>
#include <utility>

class CPerson;
class CPersonList;

// Who is in the address book already, for the import's duplicate check: a person counts as a
// duplicate with the same first and last name, or the same e-mail address (both ignoring case).
// Lookups cost a logarithm of the address book's size, so a large import stays fast.
class CDuplicateIndex {
public:
    // Everyone of `people` but household entries.
    explicit CDuplicateIndex(const CPersonList& people);

    bool contains(const CPerson& person) const;
    void add(const CPerson& person);

private:
    using Name = std::pair<std::string, std::string>;
    struct NameLess {
        bool operator()(const Name& a, const Name& b) const;
    };
    struct TextLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    std::set<Name, NameLess> names_;
    std::set<std::string, TextLess> emails_;
};
