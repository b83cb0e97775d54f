/*
 * Wraps a QSystemTrayIcon that is made only once the probe reports a tray, checked at once and
 * then on a timer until it succeeds. The menu's four actions and a double click are turned into
 * this object's signals for the owner to connect.
 */
#include "CTrayIcon.h"

#include "TrayPicture.h"
#include "TrayTexts.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

CTrayIcon::CTrayIcon(Probe probe, QObject* parent)
    : QObject(parent), probe_(std::move(probe)), probeTimer_(new QTimer(this))
{
    probeTimer_->setInterval(kProbeIntervalMs);
    connect(probeTimer_, &QTimer::timeout, this, &CTrayIcon::probeForTray);
    // The probe runs at once, so a tray that is already there gets the icon without a wait; the
    // timer starts only otherwise.
    probeForTray();
    if (!hasIcon()) probeTimer_->start();
}

CTrayIcon::~CTrayIcon()
{
    // Hidden first, so the icon leaves the tray before Qt deletes it as a child.
    if (icon_ != nullptr) icon_->hide();
    // The menu has no parent, so it is deleted here; deleting null does nothing.
    delete menu_;
}

void CTrayIcon::probeForTray()
{
    if (!probe_()) return;
    // The timer is stopped before makeIcon, so the icon and menu are made once.
    probeTimer_->stop();
    makeIcon();
}

void CTrayIcon::makeIcon()
{
    menu_ = makeMenu();
    icon_ = new QSystemTrayIcon(trayPicture(), this);
    icon_->setToolTip(QString::fromLatin1(traytexts::kTrayTip));
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a double click runs the check; the context menu opens on its own.
        if (reason == QSystemTrayIcon::DoubleClick) emit checkForRemindersRequested();
    });
    icon_->show();
}

QMenu* CTrayIcon::makeMenu()
{
    auto* menu = new QMenu;
    QAction* check = menu->addAction(QString::fromLatin1(traytexts::kCheckForReminders), this,
                                     &CTrayIcon::checkForRemindersRequested);
    QFont bold = check->font();
    bold.setBold(true);
    check->setFont(bold);
    menu->setDefaultAction(check);
    menu->addAction(QString::fromLatin1(traytexts::kRunAlmanora), this, &CTrayIcon::runAlmanoraRequested);
    menu->addAction(QString::fromLatin1(traytexts::kOptions), this, &CTrayIcon::optionsRequested);
    menu->addSeparator();
    menu->addAction(QString::fromLatin1(traytexts::kClose), this, &CTrayIcon::closeRequested);
    return menu;
}
