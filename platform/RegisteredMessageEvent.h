#pragma once

// A registered message delivered to a window by name: what another program posts to one of our
// windows through WindowFinder::postMessage.

#include <QEvent>

#include <string>

namespace platform {

class RegisteredMessageEvent : public QEvent {
public:
    explicit RegisteredMessageEvent(std::string name);

    // The event type, the same for every registered message of the process.
    static QEvent::Type eventType();

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

} // namespace platform
