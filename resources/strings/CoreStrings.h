#pragma once

#include <span>
#include <string>
#include <string_view>

// One string resource of the core: a numeric id and its UTF-8 text.
struct CoreString {
    int id;
    std::string_view text;
};

// A table sorted by strictly increasing id, any id -> its entry, or nullptr when it has none.
const CoreString* findStringIn(std::span<const CoreString> table, int id);

// Any id -> the text of that string resource, or an empty view when the table has no such id.
std::string_view coreString(int id);

// The whole table, sorted by strictly increasing id.
std::span<const CoreString> coreStringTable();

// A string resource's text with its first "%s" replaced by value.
std::string textWithValue(std::string_view text, std::string_view value);
