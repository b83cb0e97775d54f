#pragma once

#include <QString>

class CFamily;
class CMainDialog;
class CPerson;

// The text fields of the page editor and the records they show: the person's own fields, or a
// family's name, mailing names and address. Edits stay in the fields until committed; the
// committed texts are trimmed of blanks at both ends.
class CPageFields {
public:
    explicit CPageFields(CMainDialog& screen) : screen_(screen) { }

    // Gives each field its limit and starts watching for edits.
    void setup();

    // Shows the person (an individual, or a member of a family page) and its page's address.
    void showPerson(const CPerson& person, const CFamily& page);
    // Shows the family itself: its name, its entry's phone, e-mail and mailing names, its address.
    void showFamily(const CFamily& family, const CPerson& entry);

    bool modified() const { return modified_; }
    // Writes the fields into the person (and, for an individual, the page's name and address).
    void commitPerson(CPerson& person, CFamily& page, bool individual);
    // Writes the fields into the family page and its household entry.
    void commitFamily(CFamily& family, CPerson& entry);

    // The trimmed text of a field.
    QString text(int fieldId) const;

private:
    void setText(int fieldId, const std::string& text);
    std::string field(int fieldId) const;
    void showAddress(const CFamily& page);
    void commitAddress(CFamily& page);

    CMainDialog& screen_;
    bool modified_ = false;
    bool filling_ = false;
};
