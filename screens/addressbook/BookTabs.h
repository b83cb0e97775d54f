#pragma once

#include <array>
#include <string_view>

// The twelve letter tabs of the address book, each a range of capital initials. A page whose name
// starts with anything but A to Z (a digit, a sign, a letter with an accent) is kept under the
// last tab, so that every page can be found from the index.
struct BookTab {
    char first; // first capital of the range
    char last;  // last capital of the range
    std::string_view caption;
};

inline constexpr int kBookTabCount = 12;

const std::array<BookTab, kBookTabCount>& bookTabs();

// The tab a page name belongs to, 0 to 11; an empty name belongs to none (-1).
int bookTabOfName(std::string_view pageName);

// The tab whose range holds `letter` (A to Z, either case), else -1.
int bookTabOfLetter(char letter);
