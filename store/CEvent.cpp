/*
 * Builds holiday definitions through four factory functions and reads or writes a definition's ten
 * fields in a fixed order. Each factory starts from makeEvent, which sets the name, kind and ID on
 * a default CEvent. It then fills only the fields its rule uses, and inRangeOrNone turns an
 * out-of-range value into -1.
 */
#include "CEvent.h"

#include "Archive.h"

#include <utility>

const RecordClass CEvent::kClass{"CEvent", 100, false, []() -> CRecord* { return new CEvent(); }};

namespace {

// value if it lies in [low, high], else -1.
int16_t inRangeOrNone(int value, int low, int high)
{
    // Both bounds are inclusive: with range 1-5, nth 5 stays 5 and nth 6 becomes -1.
    return value >= low && value <= high ? static_cast<int16_t>(value) : int16_t{-1};
}

std::unique_ptr<CEvent> makeEvent(std::string name, uint16_t kind, uint16_t id)
{
    auto event = std::make_unique<CEvent>();
    event->name = std::move(name);
    event->kind = kind;
    event->id = id;
    return event;
}

} // namespace

std::unique_ptr<CEvent> CEvent::personDate(std::string name, uint16_t kind, uint16_t id)
{
    return makeEvent(std::move(name), kind, id);
}

std::unique_ptr<CEvent> CEvent::fixedDate(std::string name, uint16_t kind, int month, int day, uint16_t id,
                                          uint16_t options)
{
    auto event = makeEvent(std::move(name), kind, id);
    // Only kind 0 has its month checked: month 13 with kind 0 becomes -1, while with any other
    // kind it is stored as given.
    event->month = kind == 0 ? inRangeOrNone(month, 1, 12) : static_cast<int16_t>(month);
    event->day = static_cast<int16_t>(day);
    event->options = options;
    return event;
}

std::unique_ptr<CEvent> CEvent::nthWeekdayDate(std::string name, uint16_t kind, int nth, int weekday, int month,
                                               uint16_t id)
{
    auto event = makeEvent(std::move(name), kind, id);
    event->nth = inRangeOrNone(nth, 1, 5);
    event->weekday = inRangeOrNone(weekday, 0, 6);
    event->month = inRangeOrNone(month, 1, 12);
    return event;
}

std::unique_ptr<CEvent> CEvent::tableDate(std::string name, uint16_t kind, uint16_t tableId, uint16_t id)
{
    auto event = makeEvent(std::move(name), kind, id);
    event->tableId = tableId;
    return event;
}

void CEvent::serialize(Archive& ar)
{
    // This order is the stored layout; CEventList::loadSecondCopy reads it a second time into the
    // same object, so any change affects both copies.
    ar.field(id);
    ar.field(name);
    ar.field(month);
    ar.field(day);
    ar.field(kind);
    ar.field(options);
    ar.field(nth);
    ar.field(weekday);
    ar.field(tableId);
    ar.field(occasion);
}
