#pragma once

#include <string>
#include <string_view>

class CAddress;
class CFamily;

// The texts of one line of the address book index.

// An individual page: its name. A family page: the family name, " - " and its members' first
// names, each followed (in the long form) by the member's last name where it differs from the
// family name, the members parted by ", ".
std::string pageDisplayName(const CFamily& page, bool longForm);

// The address on one line: the street lines, city, state, zip and country parted by ", ", the
// empty ones left out.
std::string oneLineAddress(const CAddress& address);

// A phone number for the index's phone column: up to 26 characters whole, a longer one cut to
// its first 23 characters and "...".
std::string phoneColumnText(std::string_view phone);
