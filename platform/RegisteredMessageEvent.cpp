/*
 * Gives every registered message event one event type, registered with Qt on first request and
 * reused afterwards.
 */
#include "RegisteredMessageEvent.h"

namespace platform {

RegisteredMessageEvent::RegisteredMessageEvent(std::string name) : QEvent(eventType()), name_(std::move(name))
{
}

QEvent::Type RegisteredMessageEvent::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace platform
