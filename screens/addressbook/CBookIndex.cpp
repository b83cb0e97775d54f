#include "CBookIndex.h"

#include "BookTabs.h"
#include "CFamilyList.h"
#include "RecordIds.h"

void CBookIndex::load(const CFamilyList& households)
{
    households_ = &households;
    pageIds_ = households.sortedIds();
    selectTab(tab_);
}

// A walk of every page: the tabs are kept apart by a page's tab rather than by its place in the
// name order, so pages under the last tab need not sort after Z.
void CBookIndex::selectTab(int tab)
{
    tab_ = tab;
    offset_ = 0;
    tabPages_.clear();
    if (households_ == nullptr) return;
    for (const uint16_t id : pageIds_) {
        const CFamily* page = households_->lookup(id);
        if (page != nullptr && bookTabOfName(page->name) == tab) tabPages_.push_back(id);
    }
}

int CBookIndex::firstTabWithPages() const
{
    if (households_ == nullptr) return 0;
    int first = kBookTabCount;
    for (const uint16_t id : pageIds_) {
        const int tab = bookTabOfName(households_->lookup(id)->name);
        if (tab >= 0 && tab < first) first = tab;
    }
    return first < kBookTabCount ? first : 0;
}

bool CBookIndex::showPageFirst(uint16_t pageId)
{
    const CFamily* page = households_ != nullptr ? households_->lookup(pageId) : nullptr;
    const int tab = page != nullptr ? bookTabOfName(page->name) : -1;
    if (tab < 0) return false;
    selectTab(tab);
    for (size_t index = 0; index < tabPages_.size(); ++index) {
        if (tabPages_[index] == pageId) offset_ = static_cast<int>(index);
    }
    return true;
}

void CBookIndex::scrollDown()
{
    if (downArrowShown()) offset_ += kLinesPerPage;
}

void CBookIndex::scrollUp()
{
    offset_ = offset_ > kLinesPerPage ? offset_ - kLinesPerPage : 0;
}

uint16_t CBookIndex::pageOnLine(int line) const
{
    const int index = offset_ + line;
    if (line < 0 || line >= kLinesPerPage || index >= static_cast<int>(tabPages_.size())) return kNoId;
    return tabPages_[static_cast<size_t>(index)];
}
