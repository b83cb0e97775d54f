#pragma once

#include "CBookEditDlg.h"
#include "CBookIndex.h"
#include "CMainDialog.h"
#include "CRuledPage.h"

#include <QFont>

#include <functional>

class CFamily;
class CPerson;
class CPlannerContext;

// The address book's index: twelve letter tabs over a ruled page of fifteen lines, each line a
// page of the book with its name, address and phone. A click opens the page in the page
// editor; ADD INDIVIDUAL and ADD FAMILY open a new one. After each return from the editor the
// calendar is refreshed and the data file saved when a save is owed.
class CBookIndexDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10059;

    // refreshCalendar: tells the month calendar that the notes changed. The context and the
    // parent must outlive the screen.
    CBookIndexDlg(CPlannerContext& context, CMainDialog* parent, std::function<void()> refreshCalendar);

    const CBookIndex& index() const { return index_; }
    // Where line 0-14 of the ruled page lies (client coordinates).
    QRect lineRect(int line) const { return page_.lineRect(line); }
    // The text a page shows on its line: the long form when it fits the name column.
    QString lineName(const CFamily& page) const;

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void requestClose(int reason) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setupControls();
    void selectTab(int tab);
    void latchTab(int tab, bool latched);
    void updateArrows();
    void measureColumns();
    void paintLine(QPainter& painter, int line, const CFamily& page);

    void addIndividual();
    void addFamily();
    void openLine(int line);
    void openPage(CBookEditDlg::Mode mode, CFamily& page, CPerson* person);
    void afterEditor(const CBookEditDlg& editor, CBookEditDlg::Mode mode, int result);

    CPlannerContext& context_;
    std::function<void()> refreshCalendar_;
    CBookIndex index_;
    CRuledPage page_;
    QFont entryFont_;
    QRect nameColumn_;
    QRect addressColumn_;
    QRect phoneColumn_;
    bool closing_ = false;
};
