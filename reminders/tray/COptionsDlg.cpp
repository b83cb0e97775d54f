/*
 * Builds a modeless dialog in its constructor: two radio buttons, three up-down fields for a
 * 12-hour time, a log-on check box and a button row. It fills them from the stored settings and
 * the autostart entry. Typed text becomes a field's position only when the field is checked: on
 * leaving it, or for all three fields on OK. OK writes the time and the choice, changes the
 * autostart entry only when the box differs from it, hides the dialog and signals. Cancel, closing
 * and Escape all hide and signal without writing. The dialog is hidden, not destroyed, when it
 * ends.
 */
#include "COptionsDlg.h"

#include "CAutostartEntry.h"
#include "CUpDownField.h"
#include "TraySettings.h"
#include "TrayTexts.h"

#include "settings/CSettings.h"
#include "shell/CHelpTable.h"
#include "shell/CHelpWindow.h"

#include "platform/FileNames.h"

#include "platform/WindowAnnouncer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The AM/PM arrows' range: an even position shows "PM", an odd one "AM".
constexpr int kPmPosition = 2;
// The AM/PM field ranges over 2..3 and starts at PM, its minimum, until showStoredChoices sets it.
constexpr int kAmPosition = 3;

QString twoDigits(int number)
{
    // Pads with zeros to two places, so 5 shows as "05".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString amPmText(int position)
{
    return position % 2 == 0 ? QStringLiteral("PM") : QStringLiteral("AM");
}

} // namespace

COptionsDlg::COptionsDlg(CSettings& settings, const CAutostartEntry& autostart, std::string program, Clock clock,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), autostart_(autostart), program_(std::move(program)),
      clock_(std::move(clock))
{
    setWindowTitle(QString::fromLatin1(traytexts::kOptionsTitle));
    platform::setWindowClass(this, traytexts::kOptionsWindowClass);
    // Opens without taking focus; the main frame raises and activates it itself when another start
    // asks.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptGroup());
    layout->addWidget(beginAtGroup());
    startAtLogOn_ = new QCheckBox(QString::fromLatin1(traytexts::kStartAtLogOn), this);
    startAtLogOn_->setObjectName(QStringLiteral("startAtLogOn"));
    layout->addWidget(startAtLogOn_);
    layout->addWidget(buttonRow());
    // Called last, because it touches every field made above.
    showStoredChoices();
}

QWidget* COptionsDlg::promptGroup()
{
    auto* group = new QGroupBox(QString::fromLatin1(traytexts::kPromptGroup), this);
    onlyAtStartup_ = new QRadioButton(QString::fromLatin1(traytexts::kOnlyAtStartup), group);
    startupAndTime_ = new QRadioButton(QString::fromLatin1(traytexts::kStartupAndTime), group);
    onlyAtStartup_->setObjectName(QStringLiteral("onlyAtStartup"));
    startupAndTime_->setObjectName(QStringLiteral("startupAndTime"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(onlyAtStartup_);
    layout->addWidget(startupAndTime_);
    // toggled fires on both checking and unchecking, so the time fields follow whichever button is
    // selected.
    connect(startupAndTime_, &QRadioButton::toggled, this, &COptionsDlg::chooseTime);
    return group;
}

QWidget* COptionsDlg::beginAtGroup()
{
    auto* group = new QGroupBox(QString::fromLatin1(traytexts::kBeginAtGroup), this);
    hour_ = new CUpDownField(
        1, 12, [](int hour) { return QString::number(hour); }, group);
    minute_ = new CUpDownField(0, 59, twoDigits, group);
    amPm_ = new CUpDownField(kPmPosition, kAmPosition, amPmText, group);
    hour_->setObjectName(QStringLiteral("hour"));
    minute_->setObjectName(QStringLiteral("minute"));
    amPm_->setObjectName(QStringLiteral("amPm"));
    auto* layout = new QGridLayout(group);
    const char* labels[] = {traytexts::kHour, traytexts::kMinute, traytexts::kAmPm};
    CUpDownField* fields[] = {hour_, minute_, amPm_};
    // Labels go in row 0 and fields in row 1, one column per field.
    for (int column = 0; column < 3; ++column) {
        layout->addWidget(new QLabel(QString::fromLatin1(labels[column]), group), 0, column);
        layout->addWidget(fields[column], 1, column);
    }
    connect(hour_, &CUpDownField::left, this, &COptionsDlg::checkHour);
    connect(minute_, &CUpDownField::left, this, &COptionsDlg::checkMinute);
    connect(amPm_, &CUpDownField::left, this, &COptionsDlg::checkAmPm);
    return group;
}

QWidget* COptionsDlg::buttonRow()
{
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    QPushButton* check =
        buttons->addButton(QString::fromLatin1(traytexts::kCheckForReminders), QDialogButtonBox::ActionRole);
    QPushButton* run = buttons->addButton(QString::fromLatin1(traytexts::kRunAlmanora), QDialogButtonBox::ActionRole);
    check->setObjectName(QStringLiteral("checkForReminders"));
    run->setObjectName(QStringLiteral("runAlmanora"));
    // These buttons only forward the request; the main frame runs the planner.
    connect(check, &QPushButton::clicked, this, &COptionsDlg::checkForRemindersRequested);
    connect(run, &QPushButton::clicked, this, &COptionsDlg::runAlmanoraRequested);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::acceptOptions);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::cancelOptions);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &COptionsDlg::showHelp);
    return buttons;
}

void COptionsDlg::showHelp()
{
    const std::string folder = settings_.readString(settings::kHelpPath);
    CHelpWindow::showHelp(this, QString::fromStdString(platform::joinPath(folder, kHelpFile)),
                          CHelpTable::kContentsContext);
}

void COptionsDlg::showStoredChoices()
{
    // The stored number becomes a reminder time and then hour, minute and PM fields on a 12-hour
    // clock.
    const TimeFields fields = fieldsOf(reminderTimeOf(settings_.readNumber(traysettings::kTime)));
    hour_->setPosition(fields.hour);
    minute_->setPosition(fields.minute);
    amPm_->setPosition(fields.pm ? kPmPosition : kAmPosition);
    const bool timeChosen = settings_.readNumber(traysettings::kChoice) == traysettings::kStartupAndTime;
    (timeChosen ? startupAndTime_ : onlyAtStartup_)->setChecked(true);
    // Called directly because setChecked emits toggled only on a change. When "only at start-up"
    // is checked, startupAndTime_ stays unchecked and never toggles, so the fields would otherwise
    // stay enabled.
    chooseTime(timeChosen);
    startAtLogOn_->setChecked(autostart_.isOn());
}

void COptionsDlg::chooseTime(bool timeChosen)
{
    for (CUpDownField* field : {hour_, minute_, amPm_}) field->setEnabled(timeChosen);
}

void COptionsDlg::checkHour()
{
    // The typed text is turned back into a position and shown again as the field's format writes
    // it.
    hour_->setPosition(checkedHour(hour_->text().toStdString()));
}

void COptionsDlg::checkMinute()
{
    minute_->setPosition(checkedMinute(minute_->text().toStdString()));
}

void COptionsDlg::checkAmPm()
{
    amPm_->setPosition(checkedPm(amPm_->text().toStdString()) ? kPmPosition : kAmPosition);
}

void COptionsDlg::acceptOptions()
{
    // Typing changes only the text, so the fields are checked first; a value typed and not yet
    // left would otherwise be lost.
    checkHour();
    checkMinute();
    checkAmPm();
    // Set before anything is emitted, so a later openOptions sees the dialog as ended and makes a
    // new one.
    ended_ = true;
    const TimeFields fields{hour_->position(), minute_->position(), amPm_->position() == kPmPosition};
    // The time is stored together with the clock's current reading.
    settings_.writeNumber(traysettings::kTime, storedTimeFor(clockTimeOf(fields), clock_()));
    settings_.writeNumber(traysettings::kChoice,
                          startupAndTime_->isChecked() ? traysettings::kStartupAndTime : traysettings::kOnlyAtStartup);
    // The entry is touched only when the box differs from it, and setOn's result is not used.
    if (startAtLogOn_->isChecked() != autostart_.isOn()) autostart_.setOn(startAtLogOn_->isChecked(), program_);
    // The dialog is hidden, not deleted; the main frame deletes it later.
    hide();
    emit optionsAccepted();
}

void COptionsDlg::cancelOptions()
{
    ended_ = true;
    hide();
    emit optionsCancelled();
}

void COptionsDlg::closeEvent(QCloseEvent* event)
{
    // The close is refused so the window is only hidden, and the owner still gets
    // optionsCancelled.
    event->ignore();
    cancelOptions();
}

// Escape cancels as the Cancel button does, telling the owner.
void COptionsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cancelOptions();
        return;
    }
    QDialog::keyPressEvent(event);
}
