#pragma once

#include "DialogTemplate.h"

#include <vector>

// The strip along the bottom of a full screen: the hint line sits in the band art's frame (150 to
// 490), the card-program button to its left, help (and home on sub-screens) to its right.
void addBottomStrip(std::vector<ControlTemplate>& controls, bool withHome);
