/*
 * Maps a page name's first letter to one of twelve letter tabs using a fixed table of capital
 * ranges. bookTabOfName sends any name whose initial falls outside every range to the last tab.
 */
#include "BookTabs.h"

#include "TextBytes.h"

const std::array<BookTab, kBookTabCount>& bookTabs()
{
    static constexpr std::array<BookTab, kBookTabCount> tabs{{
        {'A', 'B', "AB"},
        {'C', 'D', "CD"},
        {'E', 'F', "EF"},
        {'G', 'H', "GH"},
        {'I', 'K', "IJK"},
        {'L', 'M', "LM"},
        {'N', 'O', "NO"},
        {'P', 'Q', "PQ"},
        {'R', 'S', "RS"},
        {'T', 'U', "TU"},
        {'V', 'W', "VW"},
        {'X', 'Z', "XYZ"},
    }};
    return tabs;
}

int bookTabOfLetter(char letter)
{
    const char capital = asciiUpper(letter);
    for (int tab = 0; tab < kBookTabCount; ++tab) {
        // The ranges cover A to Z in order with no gaps, so at most one tab matches. For example,
        // 'j' is raised to 'J', which falls in 'I'..'K', giving tab 4. A character outside A to Z
        // matches no range and gives -1.
        if (capital >= bookTabs()[tab].first && capital <= bookTabs()[tab].last) return tab;
    }
    return -1;
}

int bookTabOfName(std::string_view pageName)
{
    if (pageName.empty()) return -1;
    const int tab = bookTabOfLetter(pageName.front());
    // A non-letter initial lands on the last tab: "3M" gives -1 from bookTabOfLetter and so
    // becomes tab 11.
    return tab >= 0 ? tab : kBookTabCount - 1;
}
