#pragma once

#include "CDataModel.h"
#include "Dates.h"

#include <initializer_list>
#include <string>
#include <utility>

// A small address book built the way the address book enters people.
struct AddressBookFixture {
    struct Entry {
        Entry(std::string firstName, std::string lastName, Date birth = {-1, -1, -1}, Date wedding = {-1, -1, -1},
              std::string mail = {})
            : first(std::move(firstName)), last(std::move(lastName)), birthday(birth), anniversary(wedding),
              email(std::move(mail))
        {
        }

        std::string first;
        std::string last;
        Date birthday;
        Date anniversary;
        std::string email;
    };

    CPerson& individual(const Entry& entry, const std::string& street = "1 Main St");
    // A real family with its household entry person and the given members.
    CFamily& family(const std::string& name, const std::string& street, std::initializer_list<Entry> members);

    CDataModel model;
};

std::unique_ptr<CPerson> personOf(const AddressBookFixture::Entry& entry);
