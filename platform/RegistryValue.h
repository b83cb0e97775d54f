#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class RegistryValueType { Dword, String };

// One named value of a registry key.
struct RegistryValue {
    std::string name; // empty for the key's default value
    RegistryValueType type = RegistryValueType::String;
    uint32_t number = 0; // the data of a Dword
    std::string text;    // the data of a String

    bool operator==(const RegistryValue&) const = default;
};

// A key named by its levels from the root, e.g. {"HKEY_LOCAL_MACHINE", "Software", "Corvane"}.
// Levels compare ignoring ASCII case.
using RegistryKeyPath = std::vector<std::string>;

} // namespace platform
