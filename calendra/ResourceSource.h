#pragma once

#include "ResourceScript.h"

#include <string>
#include <string_view>
#include <vector>

// resources read from the script named scriptName -> a C++ source file that defines their bytes
// and the library's exported resource directory listing them as raw data.
std::string resourceSource(const std::vector<ScriptResource>& resources, std::string_view scriptName);
