#pragma once

#include <cstdint>
#include <vector>

class CFamilyList;

// The pages of the address book as the index walks them: the page ids in name order, the pages
// of the selected letter tab, and which fifteen of them the ruled page shows.
class CBookIndex {
public:
    static constexpr int kLinesPerPage = 15;

    // Takes the page ids afresh (after the page editor changed the book); the tab stays selected.
    void load(const CFamilyList& households);

    // Selects tab 0-11 and shows its first lines.
    void selectTab(int tab);
    // The first tab that has pages, else tab 0 when the book is empty.
    int firstTabWithPages() const;
    int selectedTab() const { return tab_; }

    // The pages of the selected tab, in name order.
    const std::vector<uint16_t>& tabPages() const { return tabPages_; }
    // How many lines of the tab lie above the first line shown.
    int offset() const { return offset_; }
    // Shows the page first on its tab's ruled page (selecting its tab); false when it has none.
    bool showPageFirst(uint16_t pageId);

    void scrollDown();
    void scrollUp();
    bool upArrowShown() const { return offset_ >= 1; }
    bool downArrowShown() const { return offset_ + kLinesPerPage < static_cast<int>(tabPages_.size()); }

    // The page on line 0-14 of the ruled page, or 0xFFFF for an empty line.
    uint16_t pageOnLine(int line) const;

private:
    const CFamilyList* households_ = nullptr;
    std::vector<uint16_t> pageIds_;
    std::vector<uint16_t> tabPages_;
    int tab_ = 0;
    int offset_ = 0;
};
