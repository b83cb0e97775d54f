/*
 * Keeps the planner's settings as registry values, one subkey per section under a fixed path,
 * through a platform::Registry held by value. Every read and write first create-opens the section
 * key with openSection, then addresses the value by the same path from sectionKey. A read gives
 * its default when that fails, when the value is absent or when its stored type is not the one
 * asked for. The setting-struct overloads forward to the section-and-name forms.
 */
#include "CSettings.h"

#include <optional>
#include <utility>

CSettings::CSettings(platform::Registry registry) : registry_(std::move(registry))
{
}

platform::RegistryKeyPath CSettings::sectionKey(std::string_view section)
{
    return {"HKEY_LOCAL_MACHINE", "Software", "Corvane", "Quillery", "Almanora", std::string(section)};
}

std::optional<std::string> CSettings::keepUnreadableFileAside()
{
    return registry_.keepAsideIfUnreadable();
}

bool CSettings::openSection(std::string_view section)
{
    return registry_.createKey(sectionKey(section));
}

uint32_t CSettings::readNumber(std::string_view section, std::string_view name, uint32_t defaultValue)
{
    if (!openSection(section)) return defaultValue;
    const std::optional<platform::RegistryValue> value = registry_.value(sectionKey(section), name);
    // A value of the wrong type counts as missing: a String stored under kDisplayBirth's name
    // reads as 1, its default.
    if (!value || value->type != platform::RegistryValueType::Dword) return defaultValue;
    return value->number;
}

bool CSettings::writeNumber(std::string_view section, std::string_view name, uint32_t number)
{
    return openSection(section) && registry_.setDword(sectionKey(section), name, number);
}

std::string CSettings::readString(std::string_view section, std::string_view name, std::string_view defaultValue)
{
    if (!openSection(section)) return std::string(defaultValue);
    const std::optional<platform::RegistryValue> value = registry_.value(sectionKey(section), name);
    if (!value || value->type != platform::RegistryValueType::String) return std::string(defaultValue);
    return value->text;
}

uint32_t CSettings::readNumber(const NumberSetting& setting)
{
    return readNumber(setting.section, setting.name, setting.defaultValue);
}

bool CSettings::writeNumber(const NumberSetting& setting, uint32_t number)
{
    return writeNumber(setting.section, setting.name, number);
}

std::string CSettings::readString(const StringSetting& setting)
{
    return readString(setting.section, setting.name, "");
}
