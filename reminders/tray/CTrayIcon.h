#pragma once

// The tray program's icon in the notification area with its menu: "Check for Reminders" (the
// bold default, also a double click on the icon), "Run Almanora", "Options..." and "Close".
// The icon is made only once the desktop has a tray: until then the probe is asked again every
// few seconds, since a tray can come up after the program (at log-on) or never (a desktop
// without one). Destroying the object takes the icon away.

#include <QObject>

#include <functional>

class QMenu;
class QSystemTrayIcon;
class QTimer;

class CTrayIcon : public QObject {
    Q_OBJECT

public:
    using Probe = std::function<bool()>;

    static constexpr int kProbeIntervalMs = 3000;

    explicit CTrayIcon(Probe probe, QObject* parent = nullptr);
    ~CTrayIcon() override;

    // Whether the icon is there (a tray was found).
    bool hasIcon() const { return icon_ != nullptr; }
    QSystemTrayIcon* icon() const { return icon_; }
    QMenu* menu() const { return menu_; }

signals:
    void checkForRemindersRequested();
    void runAlmanoraRequested();
    void optionsRequested();
    void closeRequested();

private:
    void probeForTray();
    void makeIcon();
    QMenu* makeMenu();

    Probe probe_;
    QTimer* probeTimer_;
    QMenu* menu_ = nullptr;
    QSystemTrayIcon* icon_ = nullptr;
};
