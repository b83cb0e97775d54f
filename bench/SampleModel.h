#pragma once

#include "CDataModel.h"

// A realistic address book and calendar of a given size, the same on every run: individuals
// with their one-person households, families of two with their household entries, birthdays,
// anniversaries, a few holiday definitions and plain notes of every repeat type.
struct SampleModelSize {
    int individuals = 5000;
    int families = 5000; // each: a household entry and two members
    int notes = 65000;   // birthdays and anniversaries first, then plain notes (IDs end at 0xFEFF)
};

void buildSampleModel(CDataModel& model, const SampleModelSize& size);
