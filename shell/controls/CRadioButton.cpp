/*
 * A mark button built from the radio pictures, with nothing added.
 */
#include "CRadioButton.h"

CRadioButton::CRadioButton(QWidget* parent) : CMarkButton(parent, kRadioPictures, 2)
{
}
