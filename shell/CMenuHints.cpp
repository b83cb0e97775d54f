#include "CMenuHints.h"

#include "CMenus.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

CMenuHints::CMenuHints(QMenuBar& bar, std::function<void(int)> setHint)
    : QObject(&bar), bar_(bar), setHint_(std::move(setHint))
{
    connect(&bar, &QMenuBar::hovered, this, [this](QAction* action) {
        setHint_(action->menu() != nullptr ? kMenuTitleHint : CMenus::commandOf(action));
    });
    bar.installEventFilter(this);
    for (QAction* title : bar.actions()) {
        if (QMenu* menu = title->menu()) {
            watch(*menu);
        }
    }
}

void CMenuHints::watch(QMenu& menu)
{
    connect(&menu, &QMenu::aboutToShow, this, [this] { setHint_(kMenuTitleHint); });
    connect(&menu, &QMenu::hovered, this, [this](QAction* action) { setHint_(CMenus::commandOf(action)); });
    // The bar may mark its title again while the menu closes: the line is cleared after that.
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        setHint_(0);
        QTimer::singleShot(0, this, [this] {
            if (bar_.activeAction() == nullptr) {
                setHint_(0);
            }
        });
    });
    menu.installEventFilter(this);
}

// A menu does not mark a greyed item as current, so the pointer over it is followed here.
bool CMenuHints::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && event->type() == QEvent::MouseMove) {
        const QAction* under = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        setHint_(under == nullptr || under->isSeparator() ? 0 : CMenus::commandOf(under));
    } else if (watched == &bar_ && event->type() == QEvent::Leave && bar_.activeAction() == nullptr) {
        setHint_(0);
    }
    return QObject::eventFilter(watched, event);
}
