/*
 * The step of the import where the user assigns import fields (labels) to the file's columns. The
 * dialog edits the caller's CColumnMapping in place: each button changes the mapping, then
 * showMapping refills the presented column's sample, the list of free labels and the list of
 * column assignments from it. The reminder settings are copied into the caller's ImportOptions
 * only on OK. Cancel therefore leaves the options untouched, but not the mapping changes already
 * made.
 */
#include "CMapColumnsDlg.h"

#include "CMyEdit.h"
#include "COpaqueStatic.h"
#include "COwnerDrawListBox.h"
#include "CSharedFonts.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "ExchangeIds.h"
#include "ExchangeTemplates.h"
#include "PlannerStrings.h"

#include <QLabel>

#include <algorithm>

namespace x = ids::exchange;

namespace {

// Longer texts are cut in the lists and above them, so that one line shows one column.
constexpr qsizetype kShownCharacters = 40;
// Upper bound for reminder days; the days field also accepts only two characters.
constexpr int kMostReminderDays = 30;

// simplified() folds line breaks and runs of spaces into single spaces. A 45-character text
// becomes its first 39 characters plus an ellipsis, 40 in all.
QString shownSample(const std::string& sample)
{
    const QString text = QString::fromStdString(sample).simplified();
    return text.size() <= kShownCharacters ? text : text.left(kShownCharacters - 1) + QChar(0x2026);
}

QString labelOf(ImportField field)
{
    return QString::fromUtf8(importFieldLabel(field));
}

} // namespace

// Both are held by reference, so the caller's objects must outlive the dialog.
CMapColumnsDlg::CMapColumnsDlg(CColumnMapping& mapping, ImportOptions& options)
    : CMainDialog(&mappingTemplate(), nullptr, false), mapping_(mapping), options_(options)
{
    setPictureId(kPicture);
    setArtDrawnDirectly(true);
}

void CMapColumnsDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    setFonts();
    if (auto* sample = dynamic_cast<COpaqueStatic*>(control(x::kSampleText)))
        sample->setBackgroundColour(colours::kFieldBackground);
    // With reminders off (0 days) the field shows the default, so ticking the box offers a usable
    // number.
    if (auto* days = dynamic_cast<CMyEdit*>(control(x::kRemindDays))) {
        days->setLimit(2);
        days->setText(QString::number(options_.reminderDays > 0 ? options_.reminderDays : kDefaultReminderDays));
    }
    if (auto* remind = dynamic_cast<CheckMark*>(control(x::kRemindCheckBox)))
        remind->setCheck(options_.reminderDays > 0);
    layoutControls(true);
    fitCaption(x::kMappingTitle, CSharedFonts::decorative(28));
    // Filled last, after layout, so the lists are populated at their final size.
    showMapping();
}

void CMapColumnsDlg::setFonts()
{
    for (const int id : {x::kPickLabelText, x::kSampleText, x::kRemindText})
        control(id)->setFont(CSharedFonts::text(14));
    for (const int id : {x::kLabelList, x::kAssignmentList})
        control(id)->setFont(CSharedFonts::font(CSharedFonts::kListBox));
    control(x::kRemindCheckBox)->setFont(CSharedFonts::font(CSharedFonts::kText));
    control(x::kRemindDays)->setFont(CSharedFonts::text(15));
    for (const int id : {x::kAssignButton, x::kRestartButton, x::kUndoButton, ids::kOk, ids::kCancel})
        control(id)->setFont(CSharedFonts::text(15));
}

bool CMapColumnsDlg::onCommand(int commandId)
{
    switch (commandId) {
    case x::kAssignButton:
        assignPickedLabel();
        return true;
    case x::kUndoButton:
        mapping_.undo();
        showMapping();
        return true;
    case x::kRestartButton:
        mapping_.restart();
        showMapping();
        return true;
    case x::kRemindCheckBox:
        toggleReminders();
        return true;
    case ids::kOk:
        takeOptions();
        // takeOptions runs before accept so the options are set by the time exec returns.
        accept();
        return true;
    default:
        return CMainDialog::onCommand(commandId);
    }
}

// The empty-column text appears only for a column assigned ImportField::None whose sample is
// blank. Otherwise an assigned column reads as the label, a space and the bracketed sample (such
// as "Subject (Lunch)"), and an unassigned one reads as the bracketed sample alone ("(Lunch)").
QString CMapColumnsDlg::assignmentText(const CColumnMapping& mapping, size_t column)
{
    const std::string& sample = mapping.samples()[column];
    const std::optional<ImportField> field = mapping.assignment(column);
    if (field == ImportField::None && QString::fromStdString(sample).trimmed().isEmpty())
        return QString::fromUtf8(plannerString(kEmptyColumnText));
    const QString text = QStringLiteral("(") + shownSample(sample) + QStringLiteral(")");
    return field ? labelOf(*field) + QStringLiteral(" ") + text : text;
}

COwnerDrawListBox* CMapColumnsDlg::labelList() const
{
    return controlAs<COwnerDrawListBox>(x::kLabelList);
}

COwnerDrawListBox* CMapColumnsDlg::assignmentList() const
{
    return controlAs<COwnerDrawListBox>(x::kAssignmentList);
}

void CMapColumnsDlg::showMapping()
{
    // With no presented column, the sample line is cleared.
    const std::optional<size_t> presented = mapping_.presentedColumn();
    if (auto* sample = qobject_cast<QLabel*>(control(x::kSampleText)))
        sample->setText(presented ? shownSample(mapping_.samples()[*presented]) : QString());
    fillLabels();
    fillAssignments();
}

// The labels still free, the first one picked so that ">>" can be pressed at once.
void CMapColumnsDlg::fillLabels()
{
    COwnerDrawListBox* list = labelList();
    list->clear();
    // Each row carries its ImportField as the item value; assignPickedLabel reads the field back
    // from it.
    for (const ImportField field : mapping_.freeFields()) list->addItem(labelOf(field), static_cast<quint32>(field));
    list->setCurrentRow(0);
    list->setTopIndex(0);
}

void CMapColumnsDlg::fillAssignments()
{
    COwnerDrawListBox* list = assignmentList();
    // The scroll position is read before clearing so the refilled list stays where the user left
    // it; an empty list starts at the top.
    const int top = list->count() > 0 ? list->topIndex() : 0;
    list->clear();
    for (size_t column = 0; column < mapping_.samples().size(); ++column)
        list->addItem(assignmentText(mapping_, column), static_cast<quint32>(column));
    // No row stays picked, so the next ">>" goes through assign(field) unless the user picks a
    // column again.
    list->clearSelection();
    list->setCurrentRow(-1);
    list->setTopIndex(top);
}

void CMapColumnsDlg::assignPickedLabel()
{
    const int labelRow = labelList()->currentRow();
    // With no label picked, ">>" does nothing.
    if (labelRow < 0) return;
    const auto field = static_cast<ImportField>(labelList()->itemValue(labelRow));
    const QList<QListWidgetItem*> picked = assignmentList()->selectedItems();
    // With no column picked, the mapping chooses the column in assign; otherwise the picked row's
    // item value, its column index, is reassigned.
    if (picked.isEmpty())
        mapping_.assign(field);
    else
        mapping_.reassign(assignmentList()->itemValue(assignmentList()->row(picked.constFirst())), field);
    showMapping();
}

void CMapColumnsDlg::toggleReminders()
{
    // check() == 0 gives true, so an unticked box becomes ticked and a ticked one cleared.
    if (auto* remind = dynamic_cast<CheckMark*>(control(x::kRemindCheckBox))) remind->setCheck(remind->check() == 0);
}

// Reminders only when the box is ticked; the days are taken as 1 to 30.
void CMapColumnsDlg::takeOptions()
{
    const auto* remind = dynamic_cast<CheckMark*>(control(x::kRemindCheckBox));
    const auto* days = dynamic_cast<CMyEdit*>(control(x::kRemindDays));
    // A reminderDays of 0 stands for no reminders; it also results when either control cannot be
    // found.
    if (remind == nullptr || remind->check() == 0 || days == nullptr) {
        options_.reminderDays = 0;
        return;
    }
    bool number = false;
    // For example, "45" becomes 30, "0" becomes 1, and text that is not a number falls back to
    // kDefaultReminderDays.
    const int typed = days->toPlainText().trimmed().toInt(&number);
    options_.reminderDays =
        static_cast<uint16_t>(number ? std::clamp(typed, 1, kMostReminderDays) : kDefaultReminderDays);
}
