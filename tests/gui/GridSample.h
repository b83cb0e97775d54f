#pragma once

#include "ReminderModel.h"

// Notes of every kind that mark days in different ways: birthdays and an anniversary with
// notice, notes of every repeat type, long and short notices, a series end, a holiday with its
// own note and an entry tying it to a person, a suppressed note and a one-off note of next
// year's January.
void addGridSample(ReminderModel& model);

// A person's entry for a holiday of the catalogue (kind bit 0x2000), reminding with the notice.
CReminder& personHoliday(ReminderModel& model, uint16_t personId, uint16_t definitionId, int16_t notice);
