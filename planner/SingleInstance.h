#pragma once

// One planner at a time: a copy that finds another one running brings that one forward and
// tells the user, instead of running beside it. Copies are told apart only by their announced
// windows, so two started within the same instant can both go on.

#include "platform/UserMessages.h"
#include "platform/WindowFinder.h"

#include <chrono>
#include <optional>

// "Sorry, please shut down the running version of Almanora before trying to run this application."
inline constexpr int kAnotherCopyMessage = 5317;
// How long the other copy is left in front before the message comes.
inline constexpr std::chrono::milliseconds kAnotherCopyPause{2000};

// The window of another running planner: one of class "DiveDialogClass", else one of class
// "DivePopupDialogClass".
std::optional<platform::WindowHandle> anotherCopysWindow(const platform::WindowFinder& finder);

// When another planner runs: shows its window maximised, brings it to the front, waits the
// pause, shows message 5317 and returns true. False when none runs.
bool yieldToAnotherCopy(const platform::WindowFinder& finder, platform::UserMessages& messages,
                        std::chrono::milliseconds pause = kAnotherCopyPause);
