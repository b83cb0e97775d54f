/*
 * An input-only button: the empty paint handler leaves its area undrawn.
 */
#include "CReminderBtn.h"

CReminderBtn::CReminderBtn(QWidget* parent) : CMyButton(parent)
{
}

void CReminderBtn::paintEvent(QPaintEvent*)
{
}
