#pragma once

// The registry that the planner, the tray program and the installation step share: keys with
// subkeys and named DWORD and string values, kept in one text file (see RegistryDocument).
//
// Every operation reads the file afresh, so each program sees the others' changes at once.
// Changes take an advisory lock on a lock file beside the registry, read the file, change it
// and replace it atomically, so two programs changing it at the same time lose nothing and a
// reader never sees half a file.

#include "RegistryValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Registry {
public:
    explicit Registry(std::string filePath);

    // $ALMANORA_REGISTRY, else registry.reg in the folder "almanora" of $XDG_CONFIG_HOME
    // (default ~/.config).
    static std::string defaultFilePath();

    const std::string& filePath() const { return filePath_; }

    // Whether the key exists (open without creating).
    bool openKey(const RegistryKeyPath& key) const;
    // Create-or-open: the key exists afterwards, with every level above it. False when a level
    // is not a valid name or a missing level cannot be written; an existing key opens even
    // when the file cannot be written.
    bool createKey(const RegistryKeyPath& key);

    // The value of that name (ignoring ASCII case) of an existing key; nothing when either is
    // missing.
    std::optional<RegistryValue> value(const RegistryKeyPath& key, std::string_view name) const;
    // The key's value number index, in the order the values were first written.
    std::optional<RegistryValue> valueAt(const RegistryKeyPath& key, size_t index) const;

    // Stores a value in an existing key, replacing one of that name. False when the key is
    // missing, the name or text holds a line break or NUL, or the file cannot be written.
    bool setDword(const RegistryKeyPath& key, std::string_view name, uint32_t number);
    bool setString(const RegistryKeyPath& key, std::string_view name, std::string_view text);

    // A file that does not read whole (see RegistryDocument::readWhole) would lose what it
    // holds at the next change: it is renamed to "<file>.unreadable" (see keepAside), so that
    // the registry starts afresh. Done under the lock, so that of programs starting together
    // only one moves it. Reads do not check: a program calls this once, at its start. The name
    // it is kept under; nothing when the file reads whole or is missing, or cannot be moved
    // (then no change can replace it either: the folder cannot be written).
    std::optional<std::string> keepAsideIfUnreadable();

private:
    bool setValue(const RegistryKeyPath& key, const RegistryValue& value);

    std::string filePath_;
};

} // namespace platform
