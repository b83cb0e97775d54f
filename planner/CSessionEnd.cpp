/*
 * Turns the end signals into a call on the user-interface thread with a self-pipe. The handler
 * only writes one byte to a non-blocking pipe, and a socket notifier on the read end wakes the
 * event loop, where drain empties the pipe and runs the callback. arm opens the pipe once per
 * process and installs the handler. disarm puts the default actions back.
 */
#include "CSessionEnd.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the user-interface thread; one per process.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int)
{
    // errno is saved and restored because write may change it under the code the signal
    // interrupted; when the non-blocking pipe is full, the byte is dropped instead of blocking.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

bool openSignalPipe()
{
    return signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

} // namespace

CSessionEnd::CSessionEnd(std::function<void()> onEnd, QObject* parent) : QObject(parent), onEnd_(std::move(onEnd))
{
}

CSessionEnd::~CSessionEnd()
{
    disarm();
}

bool CSessionEnd::arm()
{
    if (armed_) return true;
    if (!openSignalPipe()) return false;
    if (notifier_ == nullptr) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &CSessionEnd::drain);
    }
    struct sigaction action { };
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
    notifier_->setEnabled(true);
    armed_ = true;
    return true;
}

void CSessionEnd::disarm()
{
    if (!armed_) return;
    for (const int signal : kEndSignals) ::signal(signal, SIG_DFL);
    notifier_->setEnabled(false);
    armed_ = false;
}

void CSessionEnd::drain()
{
    char bytes[64];
    bool received = false;
    while (::read(signalPipe[0], bytes, sizeof(bytes)) > 0) received = true;
    // Bytes from several signals are read in one pass and run onEnd_ once, and bytes read after
    // disarm are discarded without calling it.
    if (received && armed_) onEnd_();
}
