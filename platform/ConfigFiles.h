#pragma once

// Where the program's shared configuration files live when nothing names them.

#include <string>

namespace platform {

// The value of the environment variable `overrideVariable` when it is set and not empty;
// otherwise `fileName` in the folder "almanora" of $XDG_CONFIG_HOME (when that is an absolute
// path) or of ~/.config.
std::string configFilePath(const char* overrideVariable, const char* fileName);

// $XDG_CONFIG_HOME when that is an absolute path, else ~/.config.
std::string configHome();

} // namespace platform
