/*
 * Converts between the stored calendar time, local moments, 24-hour clock times and the options'
 * 12-hour fields, and checks the text typed into those fields. Every local reading goes through
 * localtime_r. storedTimeFor goes the other way through mktime, on the local date of now.
 */
#include "ReminderTime.h"

#include "dates/Dates.h"

#include <charconv>
#include <optional>

namespace {

constexpr int kLastHour12 = 12;
constexpr int kLastMinute = 59;

std::tm localTimeOf(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// The whole text as a decimal number; nothing when it is not one.
std::optional<int> numberOf(const std::string& text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars parses no leading space or '+', and stop != end rejects trailing text, so "7",
    // "07" and "12" pass while " 7", "7a" and an empty string give nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

} // namespace

LocalMoment localMomentOf(std::time_t time)
{
    const std::tm local = localTimeOf(time);
    // tm_mon counts from 0 and tm_year from 1900, hence the offsets; 14:30 gives minuteOfDay 14 *
    // 60 + 30 = 870.
    return {toJulian(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900), local.tm_hour * 60 + local.tm_min};
}

ClockTime reminderTimeOf(uint32_t storedTime)
{
    // The default ClockTime, 8:00.
    if (storedTime == 0) return {};
    const std::tm local = localTimeOf(static_cast<std::time_t>(storedTime));
    return {local.tm_hour, local.tm_min};
}

uint32_t storedTimeFor(const ClockTime& time, std::time_t now)
{
    std::tm local = localTimeOf(now);
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    // -1 lets mktime decide whether daylight saving applies at the new hour, rather than keeping
    // the flag that now had.
    local.tm_isdst = -1;
    return static_cast<uint32_t>(std::mktime(&local));
}

TimeFields fieldsOf(const ClockTime& time)
{
    // For example, 0 -> 12 AM, 12 -> 12 PM, 15 -> 3 PM.
    const int hour12 = time.hour % 12 == 0 ? kLastHour12 : time.hour % 12;
    return {hour12, time.minute, time.hour >= 12};
}

ClockTime clockTimeOf(const TimeFields& fields)
{
    // For example, 12 AM -> 0, 12 PM -> 12, 3 PM -> 15.
    const int hour = fields.hour % 12 + (fields.pm ? 12 : 0);
    return {hour, fields.minute};
}

int checkedHour(const std::string& text)
{
    const std::optional<int> hour = numberOf(text);
    return hour && *hour >= 1 && *hour <= kLastHour12 ? *hour : kLastHour12;
}

int checkedMinute(const std::string& text)
{
    const std::optional<int> minute = numberOf(text);
    return minute && *minute >= 0 && *minute <= kLastMinute ? *minute : kLastMinute;
}

bool checkedPm(const std::string& text)
{
    return text.find_first_of("Pp") != std::string::npos;
}
