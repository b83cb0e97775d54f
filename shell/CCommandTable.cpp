/*
 * Runs the application-wide commands that a screen's own onCommand left unhandled. Most commands
 * go to the screen in front, found by activeScreen. Options, calendar and address book go to the
 * modal root instead, and the last two run only after every child screen of the root has closed.
 * Edit commands act on whichever QLineEdit or QPlainTextEdit holds the keyboard focus, one
 * template serving both.
 */
#include "CCommandTable.h"

#include "CAboutDlg.h"
#include "CApplicationActions.h"
#include "CMainDialog.h"
#include "CMenus.h"
#include "CScreens.h"
#include "ControlIds.h"
#include "MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

void deleteSelection(QLineEdit& line)
{
    // QLineEdit::del removes the selection, or the character after the cursor when nothing is
    // selected.
    line.del();
}

void deleteSelection(QPlainTextEdit& text)
{
    text.textCursor().removeSelectedText();
}

// Field must offer undo, cut, copy, paste and selectAll, plus a deleteSelection overload; any
// other command id does nothing.
template <class Field>
void edit(Field& field, int commandId)
{
    switch (commandId) {
    case ids::kMenuUndo:
        field.undo();
        break;
    case ids::kMenuCut:
        field.cut();
        break;
    case ids::kMenuCopy:
        field.copy();
        break;
    case ids::kMenuPaste:
        field.paste();
        break;
    case ids::kMenuDelete:
        deleteSelection(field);
        break;
    case ids::kMenuSelectAll:
        field.selectAll();
        break;
    default:
        break;
    }
}

// Edit commands go to the field that has the focus: the screens' edit fields, or the plain line
// fields a screen has without the planner's own controls. Other windows (the help window) have no
// menu and take their edit keys themselves.
void editFocusField(int commandId)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        edit(*line, commandId);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        edit(*text, commandId);
    }
}

bool focusFieldHoldsText()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        return !line->text().isEmpty();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        return !text->document()->isEmpty();
    }
    return false;
}

void enablePasteOfMainScreen()
{
    // Only the main screen's menu changes; without a main screen or its menu bar nothing happens.
    CMainDialog* main = CScreens::mainScreen();
    if (main == nullptr || main->menuBar() == nullptr) {
        return;
    }
    for (QAction* paste : CMenus::commandActions(*main->menuBar(), ids::kMenuPaste)) {
        paste->setEnabled(true);
    }
}

void startCardProgram(CMainDialog& screen)
{
    // Without installed actions the user only gets a not-available message with an OK button.
    if (CApplicationActions* actions = CApplicationActions::installed()) {
        actions->startCardProgram(screen);
    } else {
        CCommandTable::showNotAvailable(screen, MessageStyle::kOk);
    }
}

// Closes the modal root's open screens; false when one refuses or there is no root.
CMainDialog* rootWithChildrenClosed()
{
    CMainDialog* root = CScreens::modalRoot();
    if (root == nullptr || !root->closeChildScreens()) {
        return nullptr;
    }
    return root;
}

} // namespace

CMainDialog& CCommandTable::activeScreen(CMainDialog& fallback)
{
    // The active window counts only when it is a screen; a help window or message box in front
    // falls through to the last active screen.
    if (auto* active = qobject_cast<CMainDialog*>(QApplication::activeWindow())) {
        return *active;
    }
    if (CMainDialog* last = CScreens::lastActive()) {
        return *last;
    }
    return fallback;
}

bool CCommandTable::dispatch(int commandId, CMainDialog& screen)
{
    switch (commandId) {
    case ids::kMenuPrintSetup:
        activeScreen(screen).sendCommand(ids::kCmdPrintSetup);
        return true;
    case ids::kMenuPrint: {
        CMainDialog& active = activeScreen(screen);
        // A screen with a print-now control prints at once through its OK command; any other gets
        // the print command queued, to run after the menu has returned.
        if (active.control(ids::kPrintNowControl) == nullptr) {
            active.postCommand(ids::kCmdPrint);
        } else {
            active.sendCommand(ids::kOk);
        }
        return true;
    }
    case ids::kMenuQuit:
        // Quitting from the screen in front lets every screen on the way save its work.
        activeScreen(screen).quit();
        return true;
    case ids::kMenuCopy:
        // Paste is turned on in the main screen's menu before the copy, and only when the focus
        // field holds text.
        if (focusFieldHoldsText()) {
            enablePasteOfMainScreen();
        }
        editFocusField(commandId);
        return true;
    case ids::kMenuUndo:
    case ids::kMenuCut:
    case ids::kMenuPaste:
    case ids::kMenuDelete:
    case ids::kMenuSelectAll:
        editFocusField(commandId);
        return true;
    case ids::kMenuOptions:
        if (CMainDialog* root = CScreens::modalRoot()) {
            root->postCommand(ids::kCmdOptions);
        }
        return true;
    case ids::kMenuCardProgram:
        startCardProgram(screen);
        return true;
    case ids::kMenuCalendar:
        if (CMainDialog* root = rootWithChildrenClosed()) {
            // Painting is allowed again before the root comes back, so a root restored after a
            // suppressed close is drawn; update then repaints it.
            CScreens::setPaintSuppressed(false);
            root->restoreWindow();
            root->raise();
            root->activateWindow();
            root->update();
        }
        return true;
    case ids::kMenuAddressBook:
        if (CMainDialog* root = rootWithChildrenClosed()) {
            root->postCommand(ids::kCmdOpenAddressBook);
        }
        return true;
    case ids::kMenuHelp:
        activeScreen(screen).sendCommand(ids::kHelpButton);
        return true;
    case ids::kMenuHelpContents:
        if (CMainDialog* main = CScreens::mainScreen()) {
            // Help contents always open from the main screen at index 17, which CHelpTable maps to
            // its contents context.
            main->openHelp(17);
        }
        return true;
    case ids::kMenuAbout: {
        // The about box is modal over the screen in front and is destroyed when exec returns.
        CAboutDlg about(&activeScreen(screen));
        about.exec();
        return true;
    }
    default:
        return false;
    }
}

void CCommandTable::showNotAvailable(CMainDialog& screen, unsigned style)
{
    ShowMessageText(&screen, QStringLiteral("This part of Almanora is not available yet."), style);
}
