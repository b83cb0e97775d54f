#pragma once

// The registry as the text of its file, in the style of a registry export:
//
//   [HKEY_LOCAL_MACHINE\Software\Corvane]
//   "Count"=dword:0000002a
//   "Folder"="C:\\Data \"old\""
//
// Lines before the first key, blank lines and lines that cannot be read are skipped, so a
// damaged line costs that line only; readWhole() tells whether any was. Keys and value names compare ignoring ASCII
// case.

#include "RegistryValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RegistryDocument {
public:
    struct Key {
        RegistryKeyPath path;
        std::vector<RegistryValue> values; // in the order they were first written
    };

    // Any text -> the keys and values it holds; a key named twice gathers both parts.
    static RegistryDocument parse(std::string_view text);
    // Whether parse read every line of the text: after the first key each line is blank, a key
    // or a value, and a text with more than blanks has a key. What parse skipped would be gone
    // after the next change of the file.
    bool readWhole() const { return readWhole_; }
    // The document as file text; parse(format()) gives the same document.
    std::string format() const;

    const Key* findKey(const RegistryKeyPath& path) const;
    // Adds the key and every missing level above it; false when they all existed.
    bool addKey(const RegistryKeyPath& path);
    // Sets a value of an existing key, keeping its place when it is there already; false when
    // the key is missing.
    bool setValue(const RegistryKeyPath& path, const RegistryValue& value);

    // A key level, a value name or a string the file can hold: no line breaks or NUL, and for
    // a key level also no "\" and not empty.
    static bool isValidKeyLevel(std::string_view level);
    static bool isValidText(std::string_view text);

private:
    Key* findKeyToChange(const RegistryKeyPath& path);

    std::vector<Key> keys_; // in file order
    bool readWhole_ = true;
};

} // namespace platform
