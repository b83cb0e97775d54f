#pragma once

// One QApplication for the screen tests, made on first use, with the planner's controls
// installed and the display fixed at 1024 x 768, so that the layout does not depend on the
// machine. Message boxes are answered OK and remembered.

#include "MessageBox.h"

#include <QApplication>

#include <vector>

QApplication& screenTestApp();

// The message boxes shown since the last clearShownMessages.
std::vector<MessageRequest>& shownMessages();
