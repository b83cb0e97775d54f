#pragma once

#include "CDayDetails.h"
#include "CMainDialog.h"
#include "CMonthGrid.h"
#include "CMonthPosition.h"

#include <QFont>
#include <QTimer>

#include <cstdint>
#include <memory>

class CPlannerContext;
class CNoteListBox;

// The month calendar, the program's home screen: one month as a grid of day blocks with the
// month and year to move through, the Details of the selected day, and the buttons that start
// every other activity. It owns no data: everything it shows is computed from the notes.
class CCalendarDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10059;
    static constexpr int kOverlayPicture = 10112;
    // The screen looks at the system date this often (and whenever it is activated).
    static constexpr int kTodayCheckMilliseconds = 30000;

    // The context must outlive the screen. The screen starts on today's month with today selected.
    explicit CCalendarDlg(CPlannerContext& context, CMainDialog* parentScreen = nullptr);
    ~CCalendarDlg() override;

    // --- What other screens ask of the calendar ------------------------------------------------

    // The notes changed in ways that may touch any day: marks, day lists, the grid and the
    // Details are made again.
    void RefreshMonth();
    // A note on month/day changed; other months than the one shown are ignored.
    void RefreshDay(int month, int day);
    // The selected day of the month shown.
    int SelectedDay() const { return selectedDay_; }
    // Makes day the selected day (the month's last day when the month is shorter) and lists its
    // Details; with force the Details are listed again even for the same day.
    void SelectDay(int day, bool force);

    // --- State ---------------------------------------------------------------------------------

    int displayedMonth() const { return position_.month(); }
    int displayedYear() const { return position_.year(); }
    // The icon switches of the display options (profile section "Vorivez").
    const CMonthGrid::IconSwitches& displaySwitches() const { return grid_->iconSwitches(); }
    void setDisplaySwitches(const CMonthGrid::IconSwitches& switches);
    // The row of the Details list picked last, or -1.
    int selectedListIndex() const { return selectedListIndex_; }
    const CDayDetails& details() const { return details_; }
    const CMonthGrid& grid() const { return *grid_; }
    // The grid's day lists of the month shown, rebuilt first (under the wait cursor) when stale.
    const CDayLists& dayLists();
    // Where the neighbour months and the Details note's paper lie, in window coordinates.
    QRect neighbourBand() const;
    QRect detailsNoteArea() const;

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void onNotify(int controlId, int code) override;
    void paintArtExtras(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpControls();
    void createFonts();
    void layOutGrid();
    void navigate(const CMonthPosition& next);
    void latchMonthButton(int month, bool latched);
    void updateTitles();
    void updateArrows();
    bool arrowHeld() const;
    void finishPendingPaint();
    void rebuildDayLists();
    void invalidateGrid(const QRegion& region);
    void setDetailsTitle(int day);
    void pickLine(int row);
    void restoreListPick();
    void showDetailsText();
    void clearDetailsNote();
    void openPickedNote();
    void pickNoteAgain(uint16_t noteId, int section);
    void addNote();
    void openAddressBook();
    void showNotAvailable();
    void runDisplayOptions();
    void followToday();
    void enableEditCommands();
    QRect rectOf(int controlId) const;
    CNoteListBox* detailsList() const;

    CPlannerContext& context_;
    CMonthPosition position_;
    int selectedDay_;
    int previousSelectedDay_ = CMonthGrid::kNoDay; // the day whose block carries the frame
    int selectedListIndex_ = -1;
    bool repaintPending_ = false; // a paint was skipped while an arrow was held
    bool mouseDown_ = false;      // a left press on the screen waits for its release
    bool filling_ = false;        // the Details list is being filled or re-picked by the screen
    QPoint noteClick_;            // where the button over the Details note was last pressed
    int32_t shownToday_;          // the date the grid's tint and marks were made for
    std::unique_ptr<CMonthGrid> grid_;
    CDayDetails details_;
    QFont listFont_;
    QFont titleFont_;
    QFont noteFont_;
    QTimer todayTimer_;
};
