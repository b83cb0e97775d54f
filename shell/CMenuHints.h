#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QMenuBar;

// The hint line while the menus are used: an open menu whose items the pointer has not reached
// yet, and a submenu title, show the general menu hint; an item its own description (a greyed
// item too), a separator nothing; closing a menu or leaving the menu bar clears the line.
class CMenuHints : public QObject {
    Q_OBJECT
public:
    static constexpr int kMenuTitleHint = 158;

    // setHint shows a string id on the screen's hint line (0 clears it).
    CMenuHints(QMenuBar& bar, std::function<void(int)> setHint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QMenu& menu);

    QMenuBar& bar_;
    std::function<void(int)> setHint_;
};
