#pragma once

// The planner's settings: numbers and strings under the registry key
// HKEY_LOCAL_MACHINE\Software\Corvane\Quillery\Almanora, one subkey per section.
//
// Every operation opens the section afresh, creating each missing level of the key on the way
// (reads included). When a level cannot be opened the later ones are not tried: reads then
// give their defaults and writes change nothing. No value is validated.

#include "SettingNames.h"

#include "platform/Registry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CSettings {
public:
    explicit CSettings(platform::Registry registry);

    // Reads are not const: opening a section creates it when missing.

    // The stored DWORD, or defaultValue when the section cannot be opened or the value is
    // missing or not a DWORD.
    uint32_t readNumber(std::string_view section, std::string_view name, uint32_t defaultValue);
    // Stores a DWORD; false when the section cannot be opened or the registry not written.
    bool writeNumber(std::string_view section, std::string_view name, uint32_t number);
    // The stored string, whole, or defaultValue as readNumber.
    std::string readString(std::string_view section, std::string_view name, std::string_view defaultValue);

    uint32_t readNumber(const NumberSetting& setting);
    bool writeNumber(const NumberSetting& setting, uint32_t number);
    std::string readString(const StringSetting& setting);

    // Once, at a program's start: a settings file that cannot be read whole is moved aside, so
    // that the settings start from their defaults instead of dropping what it holds. Where it
    // is kept, or nothing (see platform::Registry::keepAsideIfUnreadable).
    std::optional<std::string> keepUnreadableFileAside();

    // The key of the section's values.
    static platform::RegistryKeyPath sectionKey(std::string_view section);

private:
    // Create-or-open of every level; false when one fails.
    bool openSection(std::string_view section);

    platform::Registry registry_;
};
