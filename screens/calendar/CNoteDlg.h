#pragma once

#include "CMainDialog.h"
#include "Dates.h"
#include "RepeatType.h"

#include <cstdint>
#include <memory>
#include <optional>

class CPlannerContext;
class CReminder;
struct SeriesResult;

// The note page: adds a note on a day, or changes or deletes a stored one. Every control edits
// a working copy; the storing paths hand it to the series edits, which change the notes list.
class CNoteDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10111;

    // record: the stored note, or for ADD A NOTE a fresh record the caller owns until stored.
    // The context, the record and the parent must outlive the page.
    CNoteDlg(CPlannerContext& context, CMainDialog* parent, CReminder& record, bool existing, const Date& opened);
    ~CNoteDlg() override;

    // The most days of notice for a repeat type: monthly 14, weekly 3, every other week 7, else 30.
    static int noticeMaximum(RepeatType repeatType);

    int noticeDays() const { return noticeDays_; }
    const CReminder& workingCopy() const { return *copy_; }
    // Whether the page holds changes the record does not have.
    bool hasChanges() const;

    // However the page ends, the data file is written when the model changed.
    void done(int result) override;

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void requestClose(int reason) override;
    // A click on the people field opens the people picker, as ADDRESS BOOK does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupControls();
    void choosePeople();
    void followEditFocus();
    void updateEditCommands();
    void showNote();
    void showNotice();
    void showRepeatText();
    Date eventDate() const;
    void stepNotice(int direction);
    void runRepeatSettings();
    bool gatherEdits();
    void save();
    void keep(bool forward);
    void deleteNote(int commandId);
    void storeChanges();
    void storeSeriesQuestion();
    void finish(const SeriesResult& result);
    bool repeatingStored() const;
    bool personEntry() const;
    QString subjectText() const;
    QString messageText() const;

    CPlannerContext& context_;
    CReminder& record_;
    std::unique_ptr<CReminder> copy_;
    bool existing_;
    Date opened_;
    int noticeDays_ = 1;
    bool remindMe_ = false;
    bool repeatChanged_ = false;
    std::optional<uint32_t> newEnd_;
};
