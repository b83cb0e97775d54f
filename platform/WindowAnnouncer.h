#pragma once

// Makes this process's top-level windows findable by the other programs (see WindowFinder):
// listens on "<pid>.windows" in the runtime folder and answers for every visible top-level
// window that has a window class, carrying out the requests to show, restore, raise a window or
// post it a registered message (a RegisteredMessageEvent).

#include "RuntimeFolder.h"

#include <QObject>
#include <QString>

#include <string>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace platform {

namespace windowprotocol {
    struct Request;
}

// Gives a top-level window the class by which other programs find it; an empty name takes it
// out of their sight.
void setWindowClass(QWidget* window, const std::string& className);
// The window's class; empty when it has none.
std::string windowClass(const QWidget* window);
// Whether a class was ever given to the window (an empty one included).
bool hasWindowClass(const QWidget* window);
// Keeps a window that is never shown in the other programs' sight (a program's hidden main
// window, found by its class and title as any other).
void announceWhileHidden(QWidget* window);

class WindowAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit WindowAnnouncer(std::string folder = runtimeFolder(), QObject* parent = nullptr);
    ~WindowAnnouncer() override;

    // Starts answering. False when the folder is not private to this user or the socket cannot
    // be made; the windows then stay out of the other programs' sight.
    bool start();
    bool isAnnouncing() const;

private:
    void acceptConnections();
    void serve(QLocalSocket* socket);
    QByteArray answer(const QByteArray& line) const;
    QByteArray list() const;
    bool carryOut(const windowprotocol::Request& request) const;

    std::string folder_;
    QLocalServer* server_ = nullptr;
    QString socketPath_;
};

} // namespace platform
