#pragma once

// The chosen time of day: stored as a calendar time ("dwTime") of which only the local hour and
// minute count, and shown in the options as a 12-hour clock with AM or PM.

#include <cstdint>
#include <ctime>
#include <string>

struct ClockTime {
    int hour = 8;   // 0-23
    int minute = 0; // 0-59

    bool operator==(const ClockTime&) const = default;
};

// A moment in local time as the timer compares it.
struct LocalMoment {
    int32_t day = 0;     // the local date as a Julian day number
    int minuteOfDay = 0; // 0-1439

    bool operator==(const LocalMoment&) const = default;
};

// The options' three fields.
struct TimeFields {
    int hour = 8; // 1-12
    int minute = 0;
    bool pm = false;

    bool operator==(const TimeFields&) const = default;
};

// A calendar time -> its local moment.
LocalMoment localMomentOf(std::time_t time);

// "dwTime" -> the chosen local hour and minute; 0 means 8:00 AM.
ClockTime reminderTimeOf(uint32_t storedTime);

// The chosen time -> what "dwTime" stores: the local date of now at that hour and minute, the
// seconds of now kept.
uint32_t storedTimeFor(const ClockTime& time, std::time_t now);

// 24-hour time -> the options' fields: 0 shows as 12 AM, 13-23 as 1-11 PM, 12 as 12 PM.
TimeFields fieldsOf(const ClockTime& time);
// The fields -> 24-hour time: 12 AM is 0, 12 PM is 12, other PM hours add 12.
ClockTime clockTimeOf(const TimeFields& fields);

// The field checks made when a field is left: an hour outside 1-12 becomes 12, a minute outside
// 0-59 becomes 59 (text that is no number counts as outside), AM/PM is "PM" when the text holds
// a "P" in either case and "AM" otherwise.
int checkedHour(const std::string& text);
int checkedMinute(const std::string& text);
bool checkedPm(const std::string& text);
