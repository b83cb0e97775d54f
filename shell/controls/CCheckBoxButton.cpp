/*
 * Check box built on the mark button from the check pictures, with no inset.
 */
#include "CCheckBoxButton.h"

CCheckBoxButton::CCheckBoxButton(QWidget* parent) : CMarkButton(parent, kCheckPictures, 0)
{
}
