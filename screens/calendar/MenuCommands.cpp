/*
 * Walks each top-level menu of the screen's menu bar and enables or disables every item whose
 * command is commandId; menus nested deeper than one level are not searched.
 */
#include "MenuCommands.h"

#include "CMainDialog.h"
#include "CMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void setMenuCommandEnabled(CMainDialog& screen, int commandId, bool enabled)
{
    // A screen without a menu bar has nothing to change.
    if (screen.menuBar() == nullptr) {
        return;
    }
    for (QAction* title : screen.menuBar()->actions()) {
        if (QMenu* menu = title->menu()) {
            for (QAction* item : menu->actions()) {
                if (CMenus::commandOf(item) == commandId) {
                    item->setEnabled(enabled);
                }
            }
        }
    }
}
