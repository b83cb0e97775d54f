#pragma once

#include "CAddress.h"

#include <memory>

class CFamilyList;
class CPerson;
class CPersonList;

// Enters `person` (names and own fields filled in) as a new individual with its one-person
// household: the household takes the next household ID, the name "Last, First", `address` with
// the person's phone, and the person as its one member; the person takes the next person ID.
// -> the entered person, or nullptr with nothing changed when either list has no ID left.
CPerson* addIndividual(CPersonList& people, CFamilyList& households, std::unique_ptr<CPerson> person, CAddress address);
