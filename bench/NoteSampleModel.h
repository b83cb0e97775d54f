#pragma once

#include "CDataModel.h"
#include "HolidayTables.h"

#include <string>

// A calendar of notes of every kind, the same on every run: the built-in catalogue with its
// holiday notes, people with their birthday notes, couples with their anniversary notes,
// holidays tied to people, and plain notes of every repeat type, most of them with people.
struct NoteSampleSize {
    int people = 3000; // every third one a household entry, the others in couples
    int notes = 10000; // in all, the catalogue's holiday notes included
};

void buildNoteSample(CDataModel& model, const HolidayTables& tables, const NoteSampleSize& size);

// The movable-date tables of the libCalendra.so in folder. Nobody reads messages during a
// benchmark: a failed load only leaves the tables out.
void loadSampleTables(HolidayTables& tables, const std::string& folder);
