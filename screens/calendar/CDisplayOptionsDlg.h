#pragma once

#include "CMainDialog.h"
#include "CMonthGrid.h"

class CPlannerContext;
class CCalendarDlg;
class COwnerDrawListBox;

// The display options: which holidays of the catalogue the month calendar lists, and whether
// its day blocks show reminder, birthday and anniversary icons. The holiday choice is kept in
// the hide bit of each holiday's own note, the icon switches in the settings.
class CDisplayOptionsDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10059;

    // The context and the calendar screen must outlive the screen.
    CDisplayOptionsDlg(CPlannerContext& context, CCalendarDlg& calendar);

    // Whether a switch, the holiday selection, SELECT ALL or UNSELECT ALL was used.
    bool changed() const { return changed_; }
    const CMonthGrid::IconSwitches& switches() const { return switches_; }

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillHolidays();
    void showSwitches();
    void toggle(bool& switchValue);
    void selectAll(bool selected);
    // Writes the choices: hide bits, the calendar's switches and the settings.
    void apply();
    COwnerDrawListBox* holidayList() const;

    CPlannerContext& context_;
    CCalendarDlg& calendar_;
    CMonthGrid::IconSwitches switches_;
    bool changed_ = false;
    bool filling_ = false; // the screen itself is selecting lines
};
