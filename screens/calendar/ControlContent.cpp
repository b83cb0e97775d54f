/*
 * Puts strings of the planner's table, captions and check states into controls of whatever widget
 * type, doing nothing for a type it does not recognise.
 */
#include "ControlContent.h"

#include "CMyEdit.h"
#include "ControlRoles.h"
#include "PlannerStrings.h"

#include <QAbstractButton>
#include <QLabel>

QString stringText(int stringId)
{
    const std::string_view text = plannerString(stringId);
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void setControlText(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* edit = dynamic_cast<CMyEdit*>(control)) {
        edit->setText(text);
    }
}

void setControlChecked(QWidget* control, bool checked)
{
    if (auto* mark = dynamic_cast<CheckMark*>(control)) {
        // setCheck takes an int, so true becomes 1 and false 0.
        mark->setCheck(checked ? 1 : 0);
    }
}
