#pragma once

#include "CAddressBookPages.h"
#include "CMainDialog.h"
#include "CPageDate.h"
#include "CPageFields.h"
#include "CPageHolidays.h"
#include "CPageSpouse.h"
#include "CPersonReminders.h"
#include "CSharedAnniversary.h"

#include <cstdint>
#include <memory>

class CFamily;
class CPerson;
class CPersonListBox;
class CPlannerContext;

// One page of the address book: an individual, or a family with its members. The fields are
// written into the records on Done and before every change of members; each change of records
// marks the data file modified. The caller refreshes the calendar afterwards.
class CBookEditDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10059;

    enum class Mode { NewIndividual = 1, Existing = 2, NewFamily = 4 };
    enum class View { Individual = 1, Family = 2, Member = 4 };
    enum class Section { Address = 16, Birthday = 32, Anniversary = 64, Holidays = 128, Info = 256 };

    // person: the person to show on a family page (null: the family itself) or the individual.
    // The context, the page and the parent must outlive the screen.
    CBookEditDlg(CPlannerContext& context, CMainDialog* parent, Mode mode, CFamily& page, CPerson* person);

    // The letter tab the user left by (0-11), or -1.
    int chosenTab() const { return chosenTab_; }
    // The page edited; it may have been deleted (its id is then no longer in the household list).
    uint16_t pageId() const { return pageId_; }
    View view() const { return view_; }
    Section section() const { return section_; }

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;

private:
    void setupControls();
    void showView(View view, CPerson* person);
    void showViewControls();
    bool sectionAvailable(Section section) const;
    void showSection(Section section);
    void switchSection(Section section);

    CPageDate& shownDate();
    bool dateSectionShown() const;
    void showDate();
    void stepDate(int commandId);
    bool readTypedYear();
    bool yearCheck();

    // Writes fields and dates into the records; false when nothing needed writing.
    void commit();
    void commitDates(CPerson& person);
    void commitDate(CPerson& person, uint16_t definitionId, CPageDate& date, bool& changed, bool& confirmed);
    void loadDates(const CPerson& person);

    void fillMembers();
    void memberClicked();
    void addMember();
    void getExistingPerson();
    void changeToFamily();
    void changeToIndividual();
    void deleteShown();
    void deleteMember();
    bool confirmPersonRemoval(const CPerson& person);

    void leave(bool ok);
    // The name checks of Done (ok) or Cancel; false when the page stays open.
    bool namesAllowClosing(bool ok);
    bool individualNamesAllowClosing(bool ok);
    bool familyNamesAllowClosing(bool ok);
    void removePage();
    void changed();

    CPlannerContext& context_;
    CAddressBookPages pages_;
    CPersonReminders reminders_;
    CSharedAnniversary shared_;
    CPageFields fields_{*this};
    std::unique_ptr<CPageHolidays> holidays_;
    std::unique_ptr<CPageSpouse> spouse_;
    Mode mode_;
    CFamily* page_;
    CPerson* person_;
    View view_ = View::Individual;
    Section section_ = Section::Address;
    CPageDate birthday_;
    CPageDate anniversary_;
    bool birthdayChanged_ = false;
    bool anniversaryChanged_ = false;
    bool birthdayConfirmed_ = false;
    bool anniversaryConfirmed_ = false;
    int chosenTab_ = -1;
    uint16_t pageId_;
};
