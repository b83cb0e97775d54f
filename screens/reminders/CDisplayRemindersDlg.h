#pragma once

// The reminder window: today's date on a calendar leaf and the reminders due today, one at a
// time, with arrows between them. "Don't Remind Me" switches the reminder on show off (and on
// again); the change is written when the window ends. The window ends with kGoToCalendar when
// the user asks for the calendar, and with kClosed in every other way.

#include "CMainDialog.h"
#include "CReminderAnnouncement.h"
#include "CReminderSchedule.h"
#include "Dates.h"

#include <cstdint>
#include <vector>

class CPlannerContext;
class CReminder;

class CDisplayRemindersDlg : public CMainDialog {
    Q_OBJECT

public:
    // The window's two results.
    static constexpr int kGoToCalendar = 1;
    static constexpr int kClosed = 2;

    static constexpr int kPicture = 10035; // the art with reminders
    static constexpr int kNoRemindersPicture = 10109;

    // What the picture behind the text shows.
    enum class PictureKind { None, Birthday, Anniversary, Holiday, Other };

    // Takes today's due list (deferred reminders left out) from the context's notes.
    explicit CDisplayRemindersDlg(CPlannerContext& context);

    void onInitDialog() override;
    bool onCommand(int commandId) override;
    // Any end but the calendar's is kClosed; the data file is written first when a reminder
    // was switched.
    void done(int result) override;

    // Shows the reminder at that index of the due list: its text, "Don't Remind Me" and picture.
    void ShowReminder(int index);

    const std::vector<uint16_t>& dueReminders() const { return due_; }
    int shownIndex() const { return index_; }
    PictureKind pictureKind() const { return pictureKind_; }
    // The text the text area holds now, lines ending in "\n".
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUpControls();
    void showLeaf();
    void showControlsForCount();
    void step(int by);
    void switchDontRemind();
    void showNotAvailable();
    CReminder* shownReminder() const;
    // Whether "Don't Remind Me" is checked for the reminder: switched off, or deferred past today.
    bool remindingOff(const CReminder& reminder) const;
    void setText(const QString& text);
    QRectF pictureRect() const;

    CPlannerContext& context_;
    CReminderSchedule schedule_;
    CReminderAnnouncement announcement_;
    Date shown_;
    std::vector<uint16_t> due_;
    int index_ = 0;
    PictureKind pictureKind_ = PictureKind::None;
};
