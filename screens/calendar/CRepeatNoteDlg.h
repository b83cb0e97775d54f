#pragma once

#include "CMainDialog.h"
#include "Dates.h"
#include "RepeatType.h"

#include <cstdint>

class CPlannerContext;
class COwnerDrawListBox;
class CReminder;

// The repeat settings of the note page: how the note repeats from the opened date, on which
// holiday, and when it stops. The dialog works on its own fields; only OK writes into the note
// page's working copy, and only when something changed and every check passed.
class CRepeatNoteDlg : public CMainDialog {
    Q_OBJECT

public:
    static constexpr int kPicture = 10058;

    enum class StopMode { None, Date, Duration };

    // record: the stored note (or new record) of the note page; copy: its working copy. The
    // context, both notes and the parent must outlive the dialog.
    CRepeatNoteDlg(CPlannerContext& context, CMainDialog* parent, const CReminder& record, CReminder& copy,
                   const Date& opened);

    // The caller sets the copy's repeat type before the dialog opens and reads the chosen one back.
    void setRepeatType(RepeatType repeatType) { repeatType_ = repeatType; }
    RepeatType repeatType() const { return repeatType_; }
    // The end the dialog settled on (0: no end); after an unchanged OK, the series' end as it was.
    uint32_t reportedEnd() const { return reportedEnd_; }
    bool changed() const { return changed_; }
    StopMode stopMode() const { return stopMode_; }
    int32_t stopDate() const { return stopDate_; }
    // The duration as shown: one less than the internal count.
    int durationShown() const { return count_ - 1; }
    int holidaysOnDate() const { return holidaysOnDate_; }

protected:
    void onInitDialog() override;
    bool onCommand(int commandId) override;
    void requestClose(int reason) override;

private:
    void setupControls();
    void fillHolidays();
    void buildChoices();
    void showChoice();
    void chooseType(RepeatType repeatType);
    void chooseStopMode(StopMode mode);
    void refreshStopControls();
    void showStopTexts();
    void moveStop(int32_t moved);
    void stepDuration(int direction);
    // Step 7 of OK: the checks, then the copy written; false when the dialog stays open.
    bool applyChoices();
    bool passesChecks();
    uint32_t chosenEnd() const;
    uint32_t onOccurrence(uint32_t end) const;
    COwnerDrawListBox* holidayList() const;
    int selectedHoliday() const;
    // A holiday definition's rule bits, as a note repeating on it carries them.
    uint16_t holidayKind(uint16_t definitionId) const;

    CPlannerContext& context_;
    const CReminder& record_;
    CReminder& copy_;
    Date opened_;
    int32_t start_;
    int32_t stopDate_ = 0;
    uint32_t seriesEnd_ = 0;
    uint32_t reportedEnd_ = 0;
    RepeatType repeatType_ = RepeatType::Once;
    StopMode stopMode_ = StopMode::None;
    int count_ = 1;
    int holidaysOnDate_ = 0;
    bool changed_ = false;
    bool stopWasEmpty_ = false;
};
