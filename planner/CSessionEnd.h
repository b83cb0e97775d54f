#pragma once

// Ends a run in order when the desktop session ends or the program is told to stop (SIGTERM,
// SIGHUP, SIGINT): the screens quit as the Quit command quits them, so that the start-up goes
// on to its saves instead of the data being lost. Armed while a screen runs; outside that time
// the signals keep their default effect.

#include <QObject>

#include <functional>

class QSocketNotifier;

class CSessionEnd : public QObject {
    Q_OBJECT

public:
    // onEnd runs on the user-interface thread, once per signal received while armed.
    explicit CSessionEnd(std::function<void()> onEnd, QObject* parent = nullptr);
    ~CSessionEnd() override;

    CSessionEnd(const CSessionEnd&) = delete;
    CSessionEnd& operator=(const CSessionEnd&) = delete;

    // Catches the signals from now on; false when that cannot be set up.
    bool arm();
    // Gives the signals back their default effect.
    void disarm();

private:
    void drain();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
    bool armed_ = false;
};
