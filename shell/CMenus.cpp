/*
 * Holds the menu and accelerator tables as constant data and turns a menu into Qt actions. build
 * walks the submenus that menu returns and adds a separator for each item with command 0, or an
 * action for any other item. It tags each action with its command id twice: as a dynamic property,
 * which commandOf reads back, and as an object name made from the id, which commandActions
 * searches for. Any id other than the two menu ids gives an empty list, so build then adds
 * nothing.
 */
#include "CMenus.h"

#include "ControlIds.h"
#include "PlannerText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The property name that build writes and commandOf reads; both must use the same name.
const char* const kCommandProperty = "almanoraCommand";

QString actionName(int commandId)
{
    // For example, command 12 becomes "command12". Every separator gets "command0", since it
    // carries id 0.
    return QStringLiteral("command%1").arg(commandId);
}

// Both menus share their File, Edit and Help submenus; only Go To differs.
const Menu kFileMenu{"&File",
                     {{ids::kMenuPrintSetup, "Print &Setup..."},
                      {ids::kMenuPrint, "&Print\tCtrl+P"},
                      {0, {}},
                      {ids::kMenuQuit, "&Quit\tCtrl+Q"}}};

const Menu kEditMenu{"&Edit",
                     {{ids::kMenuUndo, "&Undo\tCtrl+Z"},
                      {0, {}},
                      {ids::kMenuCut, "Cu&t\tCtrl+X"},
                      {ids::kMenuCopy, "&Copy\tCtrl+C"},
                      {ids::kMenuPaste, "&Paste\tCtrl+V"},
                      {ids::kMenuDelete, "&Delete\tDel"},
                      {0, {}},
                      {ids::kMenuSelectAll, "Select Al&l\tCtrl+A"}}};

const Menu kHelpMenu{"&Help",
                     {{ids::kMenuHelp, "&Almanora Help\tF1"},
                      {ids::kMenuHelpContents, "&Help Contents"},
                      {0, {}},
                      {ids::kMenuAbout, "&About Almanora..."}}};

// Menu 101 reuses the shared File, Edit and Help submenus by copy. Only its Go To submenu, five
// entries with one separator, is its own.
const std::vector<Menu> kMenu101{
    kFileMenu,
    kEditMenu,
    {"&Go To",
     {{ids::kMenuCalendar, "Calen&dar\tCtrl+D"},
      {ids::kMenuAddressBook, "&Address Book\tCtrl+B"},
      {ids::kMenuOptions, "Opt&ions\tCtrl+I"},
      {0, {}},
      {ids::kMenuCardProgram, "&Zandor Quillery\tCtrl+H"}}},
    kHelpMenu,
};

const std::vector<Menu> kMenu102{
    kFileMenu,
    kEditMenu,
    {"&Go To", {{ids::kMenuPlanner, "A&lmanora\tCtrl+L"}, {ids::kMenuCardProgram, "&Quillery\tCtrl+H"}}},
    kHelpMenu,
};

// The keys are listed apart from the "\t" key texts in the menu items, so a changed key must be
// changed in both places to stay matching.
const std::vector<Accelerator> kAccelerators147{
    {"Ctrl+S", ids::kMenuPrintSetup},  {"Ctrl+P", ids::kMenuPrint},
    {"Ctrl+Q", ids::kMenuQuit},        {"Ctrl+I", ids::kMenuOptions},
    {"Ctrl+H", ids::kMenuCardProgram}, {"Ctrl+D", ids::kMenuCalendar},
    {"Ctrl+B", ids::kMenuAddressBook}, {"F1", ids::kMenuHelp},
    {"Ctrl+L", ids::kMenuPlanner},
};

} // namespace

const std::vector<Menu>& CMenus::menu(int menuId)
{
    // A static empty list lets an unknown id still return a reference that stays valid.
    static const std::vector<Menu> none;
    if (menuId == kFullScreenMenu) {
        return kMenu101;
    }
    if (menuId == kPopupMenu) {
        return kMenu102;
    }
    return none;
}

const std::vector<Accelerator>& CMenus::accelerators()
{
    return kAccelerators147;
}

void CMenus::build(int menuId, QMenuBar* bar)
{
    for (const Menu& submenu : menu(menuId)) {
        // The submenu's title action gets no command property, so commandOf gives 0 for it.
        QMenu* qmenu = bar->addMenu(utf8Text(submenu.title));
        for (const MenuItem& item : submenu.items) {
            // Separators are actions too and are tagged with id 0.
            QAction* action = item.commandId == 0 ? qmenu->addSeparator() : qmenu->addAction(utf8Text(item.text));
            action->setProperty(kCommandProperty, item.commandId);
            action->setObjectName(actionName(item.commandId));
        }
    }
}

int CMenus::commandOf(const QAction* action)
{
    // An untagged action gives an invalid QVariant, whose toInt is 0.
    return action == nullptr ? 0 : action->property(kCommandProperty).toInt();
}

QList<QAction*> CMenus::commandActions(const QMenuBar& bar, int commandId)
{
    // findChildren searches recursively, so it finds actions that belong to the submenus and not
    // directly to the bar.
    return bar.findChildren<QAction*>(actionName(commandId));
}
