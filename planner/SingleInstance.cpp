/*
 * Finds another planner by its window classes and, when one runs, puts it in front before showing
 * the message.
 */
#include "SingleInstance.h"

#include "shell/DialogTemplate.h"

#include <thread>

std::optional<platform::WindowHandle> anotherCopysWindow(const platform::WindowFinder& finder)
{
    if (std::optional<platform::WindowHandle> window = finder.findWindow(kDialogWindowClass)) return window;
    return finder.findWindow(kPopupWindowClass);
}

bool yieldToAnotherCopy(const platform::WindowFinder& finder, platform::UserMessages& messages,
                        std::chrono::milliseconds pause)
{
    const std::optional<platform::WindowHandle> other = anotherCopysWindow(finder);
    if (!other) return false;
    finder.showMaximized(*other);
    finder.bringToFront(*other);
    // The pause blocks the calling thread, so the other window stays in front for that long before
    // the message box appears.
    std::this_thread::sleep_for(pause);
    messages.showMessage(kAnotherCopyMessage, platform::MessageButtons::Ok);
    return true;
}
