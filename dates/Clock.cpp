#include "Clock.h"

#include <atomic>
#include <ctime>

namespace {

std::atomic<int32_t> fixedToday{0}; // JDN set by a test, 0 when the clock runs

// -> the local date now; 1 January 1970 in the unlikely case that the time cannot be broken down.
int32_t localJulian()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (localtime_r(&now, &parts) == nullptr) {
        return toJulian(1, 1, 1970);
    }
    return toJulian(parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900);
}

} // namespace

Date today()
{
    return fromJulian(todayJulian());
}

int32_t todayJulian()
{
    const int32_t fixed = fixedToday.load();
    return fixed != 0 ? fixed : localJulian();
}

void setFixedToday(int32_t jdn)
{
    fixedToday.store(jdn);
}

void clearFixedToday()
{
    fixedToday.store(0);
}
