#pragma once

// The per-user folder where the running programs meet: each GUI process keeps the socket there
// on which it answers for its windows.

#include <optional>
#include <string>

namespace platform {

// "almanora" in $XDG_RUNTIME_DIR when that is an absolute path, else /tmp/almanora-<uid>.
std::string runtimeFolder();

// folder -> folder, created with mode 0700 when missing. An existing folder must be a real
// folder (not a symbolic link) owned by this user; group and other rights are taken away.
// Nothing when the folder cannot be made safe, so that no process trusts a folder another user
// controls.
std::optional<std::string> ensurePrivateFolder(const std::string& folder);

} // namespace platform
