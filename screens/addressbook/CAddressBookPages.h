#pragma once

#include <cstdint>

class CDataModel;
class CFamily;
class CPerson;

// The changes of records the address book's screens make: new pages and members, and their
// removal with the notes that name them. Each keeps the links between people, households and
// notes whole; the caller marks the data file modified.
class CAddressBookPages {
public:
    static constexpr int kMaxMembers = 25; // members of a family besides its household entry

    explicit CAddressBookPages(CDataModel& model) : model_(model) { }

    // A new individual page (empty name) with its one person; null when no id is left.
    CPerson* addIndividual();
    // A new family page (empty name) with its household entry; null when no id is left.
    CFamily* addFamily();
    // A new member of a real family: empty first name, the family's name as last name; null when
    // the family is full or no id is left.
    CPerson* addMember(CFamily& family);
    // Members besides the household entry.
    static int memberCount(const CFamily& family);

    // Removes the page, every member and every note naming them.
    void removePage(uint16_t pageId);
    // Removes one member of a family, with the notes naming it.
    void removeMember(CFamily& family, uint16_t personId);

    // A family member leaves the family for an individual page of its own, with the family's
    // address. Returns its new page, or null when no id is left.
    CFamily* moveOutOfFamily(CFamily& family, CPerson& member);
    // Moves a person of another page into the family: an individual's page goes, a member leaves
    // its old family. False when the family is full or the person is already in it.
    bool moveIntoFamily(CFamily& family, CPerson& person);
    // An individual page becomes a family page named after the person's last name; the person
    // stays as its member. False when no id is left for the household entry.
    bool changeToFamily(CFamily& page, CPerson& person);

    // The page name of an individual: "Last, First".
    static void nameIndividualPage(CFamily& page, const CPerson& person);

private:
    bool idsLeft(int people, int households) const;

    CDataModel& model_;
};
