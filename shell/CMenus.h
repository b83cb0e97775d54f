#pragma once

// The menus of the screens as data: menu 101 on full-screen screens, menu 102 on the reminder
// popup, and the accelerator table 147 that every screen carries.

#include <string_view>
#include <vector>

#include <QList>

class QAction;
class QMenuBar;
class QWidget;

struct MenuItem {
    int commandId;         // 0: a separator
    std::string_view text; // with "&" before the mnemonic and "\t" before the key text
};

struct Menu {
    std::string_view title;
    std::vector<MenuItem> items;
};

struct Accelerator {
    std::string_view keys; // in QKeySequence's portable form, e.g. "Ctrl+S"
    int commandId;
};

class CMenus {
public:
    static constexpr int kFullScreenMenu = 101;
    static constexpr int kPopupMenu = 102;
    static constexpr int kAccelerators = 147;

    // The submenus of menu 101 or 102 (empty for any other id).
    static const std::vector<Menu>& menu(int menuId);
    // Accelerator table 147.
    static const std::vector<Accelerator>& accelerators();

    // Fills bar with menu menuId; every item's action carries its command id (commandOf).
    static void build(int menuId, QMenuBar* bar);
    // The command id of a menu action, or 0 for separators and submenu titles.
    static int commandOf(const QAction* action);
    // The actions of bar (built by build) that carry commandId.
    static QList<QAction*> commandActions(const QMenuBar& bar, int commandId);
};
