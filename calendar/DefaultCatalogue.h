#pragma once

class CEventList;
class CReminderList;
class HolidayTables;

// Builds the built-in catalogue when there is no data file: "Birthday" and "Anniversary", then
// every built-in holiday, each with its own holiday note, one definition per loaded movable-date
// table in the tables' index order among them. IDs come from each list's nextId; the
// definitions take the loaded tables' version as their tables version. With no tables loaded
// the table definitions are left out and the Easter-relative holidays find no date.
void createDefaults(CEventList& definitions, CReminderList& notes, const HolidayTables& tables);
