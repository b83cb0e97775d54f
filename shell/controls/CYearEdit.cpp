/*
 * A single-line field of at most four digits; checkYear is the check the screen calls before it
 * reads year().
 */
#include "CYearEdit.h"

#include "CMainDialog.h"
#include "Dates.h"
#include "MessageBox.h"

CYearEdit::CYearEdit(QWidget* parent) : CMyEdit(parent, false)
{
    setLimit(4);
}

int CYearEdit::year() const
{
    bool isNumber = false;
    // Surrounding spaces are ignored; empty or non-numeric text gives -1.
    const int typed = text().trimmed().toInt(&isNumber);
    return isNumber ? typed : -1;
}

bool CYearEdit::isValidYear(int year)
{
    return year >= kFirstKnownYear && year <= kLastKnownYear;
}

bool CYearEdit::checkYear()
{
    if (isValidYear(year())) {
        return true;
    }
    ShowMessage(CMainDialog::owningScreen(this), kBadYearMessage, MessageStyle::kOk | MessageStyle::kIconExclamation);
    // After the message the field takes the focus again with its text selected, so the next digits
    // typed replace it.
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

bool CYearEdit::acceptsCharacter(QChar character) const
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}
