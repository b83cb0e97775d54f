/*
 * Serves this process's top-level windows over a local socket in the private runtime folder. The
 * window class and the hidden-window flag are Qt dynamic properties on each widget, and
 * isAnnounced joins them with visibility to decide what list() shows and what carryOut may act on.
 * Each connection gets one request line, answered through answer(), and is then closed.
 */
#include "WindowAnnouncer.h"

#include "RegisteredMessageEvent.h"
#include "WindowProtocol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <unistd.h>

namespace platform {
namespace {

    namespace protocol = windowprotocol;

    constexpr char kClassProperty[] = "almanoraWindowClass";
    constexpr char kWhileHiddenProperty[] = "almanoraAnnouncedWhileHidden";
    // A connection that has not sent its request by then is dropped.
    constexpr int kRequestTimeoutMs = 2000;

    uint64_t idOf(const QWidget* window)
    {
        // The widget's address is its id: it is only compared with live top-level widgets, never
        // dereferenced.
        return static_cast<uint64_t>(reinterpret_cast<quintptr>(window));
    }

    bool isAnnounced(const QWidget* window)
    {
        // Besides visible windows, minimized ones and those marked by announceWhileHidden count as
        // in sight.
        const bool inSight =
            window->isVisible() || window->isMinimized() || window->property(kWhileHiddenProperty).toBool();
        // An empty class, such as the system message box gets, keeps a window out.
        return window->isWindow() && inSight && !windowClass(window).empty();
    }

    // The announced window with that id; nullptr when none is (any more).
    QWidget* announcedWindow(uint64_t id)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Checking isAnnounced again drops a window that was hidden or lost its class since it
            // was listed.
            if (idOf(window) == id && isAnnounced(window)) return window;
        }
        return nullptr;
    }

} // namespace

void setWindowClass(QWidget* window, const std::string& className)
{
    window->setProperty(kClassProperty, QString::fromStdString(className));
}

std::string windowClass(const QWidget* window)
{
    return window->property(kClassProperty).toString().toStdString();
}

bool hasWindowClass(const QWidget* window)
{
    return window->property(kClassProperty).isValid();
}

void announceWhileHidden(QWidget* window)
{
    window->setProperty(kWhileHiddenProperty, true);
}

WindowAnnouncer::WindowAnnouncer(std::string folder, QObject* parent) : QObject(parent), folder_(std::move(folder))
{
}

WindowAnnouncer::~WindowAnnouncer()
{
    if (server_ != nullptr) server_->close();
}

bool WindowAnnouncer::start()
{
    if (server_ != nullptr) return true;
    if (!ensurePrivateFolder(folder_)) return false;
    socketPath_ = QString::fromStdString(protocol::socketPath(folder_, ::getpid()));
    // A file of this name was left by an earlier process that had this id and ended abruptly.
    QLocalServer::removeServer(socketPath_);
    auto* server = new QLocalServer(this);
    // On failure the server is deleted and server_ stays null, so a later start tries again.
    if (!server->listen(socketPath_)) {
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &WindowAnnouncer::acceptConnections);
    return true;
}

bool WindowAnnouncer::isAnnouncing() const
{
    return server_ != nullptr && server_->isListening();
}

void WindowAnnouncer::acceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) serve(socket);
}

// Reads one request line, answers it and closes. A line that grows past the limit or does not
// come in time ends the connection unanswered.
void WindowAnnouncer::serve(QLocalSocket* socket)
{
    // The socket deletes itself once the peer or disconnectFromServer ends the connection.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is the timer's context, so the timer goes with it; if it fires first, it aborts a
    // connection still waiting.
    QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
    auto readRequest = [this, socket] {
        if (socket->state() != QLocalSocket::ConnectedState) return;
        if (!socket->canReadLine()) {
            // With no newline yet, more buffered bytes than one line may hold already exceeds the
            // limit.
            if (socket->bytesAvailable() > static_cast<qint64>(protocol::kMaxLineBytes)) socket->abort();
            return;
        }
        // Room for kMaxLineBytes plus the newline; a longer line comes back cut, without its
        // newline.
        const QByteArray line = socket->readLine(static_cast<qint64>(protocol::kMaxLineBytes) + 1);
        if (!line.endsWith('\n')) {
            socket->abort();
            return;
        }
        socket->write(answer(line.chopped(1)));
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
    // Bytes that arrived before readyRead was connected raise no signal, so the buffer is read
    // once now.
    readRequest();
}

QByteArray WindowAnnouncer::answer(const QByteArray& line) const
{
    const std::optional<protocol::Request> request = protocol::decodeRequest(line.toStdString());
    // An undecodable request gets an empty reply before the connection closes.
    if (!request) return {};
    if (request->kind == protocol::RequestKind::List) return list();
    const std::string_view reply = carryOut(*request) ? protocol::kDone : protocol::kNoSuchWindow;
    return QByteArray(reply.data(), static_cast<qsizetype>(reply.size())) + '\n';
}

QByteArray WindowAnnouncer::list() const
{
    QByteArray reply;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!isAnnounced(window)) continue;
        const protocol::WindowEntry entry{idOf(window), windowClass(window), window->windowTitle().toStdString()};
        reply += QByteArray::fromStdString(protocol::encodeEntry(entry)) + '\n';
    }
    // The empty line ends the list, as listLines in WindowFinder expects; with no windows the
    // reply is only that newline.
    return reply + '\n';
}

bool WindowAnnouncer::carryOut(const protocol::Request& request) const
{
    QWidget* window = announcedWindow(request.window);
    if (window == nullptr) return false;
    switch (request.kind) {
    case protocol::RequestKind::ShowMaximized:
        // A full-screen window is as large as it gets already: it only comes back from the
        // task bar.
        if (window->isFullScreen()) {
            // Clearing only the minimized flag keeps the full-screen state.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
        } else {
            window->showMaximized();
        }
        break;
    case protocol::RequestKind::Restore:
        window->showNormal();
        break;
    case protocol::RequestKind::BringToFront:
        window->raise();
        window->activateWindow();
        break;
    case protocol::RequestKind::PostMessage:
        QCoreApplication::postEvent(window, new RegisteredMessageEvent(request.message));
        break;
    case protocol::RequestKind::List:
        break;
    }
    return true;
}

} // namespace platform
