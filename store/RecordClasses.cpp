/*
 * Maps a stored class name to its RecordClass by a linear search over eleven descriptors.
 */
#include "CAddress.h"
#include "CEvent.h"
#include "CEventList.h"
#include "CFamily.h"
#include "CFamilyList.h"
#include "CHolidayEntryArrowArray.h"
#include "CPerson.h"
#include "CPersonIDArray.h"
#include "CPersonList.h"
#include "CReminder.h"
#include "CReminderList.h"
#include "Record.h"

#include <array>

const RecordClass* findRecordClass(std::string_view name)
{
    // Built once, on the first call.
    static const std::array<const RecordClass*, 11> classes{
        &CPerson::kClass,     &CAddress::kClass,      &CFamily::kClass,
        &CPersonList::kClass, &CFamilyList::kClass,   &CPersonIDArray::kClass,
        &CEvent::kClass,      &CEventList::kClass,    &CHolidayEntryArrowArray::kClass,
        &CReminder::kClass,   &CReminderList::kClass,
    };
    for (const RecordClass* recordClass : classes) {
        // Exact string_view equality, so case matters; an unknown name gives nullptr.
        if (recordClass->name == name) return recordClass;
    }
    return nullptr;
}
