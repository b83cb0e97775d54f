/*
 * Keeps a repeating note's segments linked in the notes list through each one's previous and next
 * IDs. Queries and removals go through walk, which follows one direction until a link is empty,
 * self-pointing, missing from the list or back at a visited segment. Insertion adds to the list
 * before touching any neighbour, so a refused ID leaves the chain as it was.
 */
#include "CSeriesChain.h"

#include "CReminder.h"
#include "CReminderList.h"

#include <set>
#include <utility>

CSeriesChain::CSeriesChain(CReminderList& notes) : notes_(notes)
{
}

CReminder* CSeriesChain::linked(uint16_t id, const CReminder& from) const
{
    // A link to kNoId or to the segment itself counts as no neighbour.
    if (id == kNoId || id == from.id) {
        return nullptr;
    }
    return notes_.lookup(id);
}

CReminder* CSeriesChain::previous(const CReminder& segment) const
{
    return linked(segment.seriesPrevId, segment);
}

CReminder* CSeriesChain::next(const CReminder& segment) const
{
    return linked(segment.seriesNextId, segment);
}

std::vector<CReminder*> CSeriesChain::walk(CReminder& from, bool forward) const
{
    std::vector<CReminder*> path{&from};
    std::set<const CReminder*> visited{&from};
    for (CReminder* current = &from;;) {
        CReminder* step = forward ? next(*current) : previous(*current);
        // insert reports false for a segment already on the path, which ends a cycle instead of
        // looping.
        if (step == nullptr || !visited.insert(step).second) {
            return path;
        }
        path.push_back(step);
        current = step;
    }
}

std::vector<CReminder*> CSeriesChain::later(CReminder& segment) const
{
    std::vector<CReminder*> path = walk(segment, true);
    path.erase(path.begin());
    return path;
}

std::vector<CReminder*> CSeriesChain::segments(CReminder& segment) const
{
    // The last segment reached walking back is the chain's first; the walk forward from there
    // gives the whole chain in order.
    return walk(*walk(segment, false).back(), true);
}

uint32_t CSeriesChain::firstStart(CReminder& segment) const
{
    return walk(segment, false).back()->startDate;
}

uint32_t CSeriesChain::finalEnd(CReminder& segment) const
{
    return walk(segment, true).back()->endDate;
}

CReminder* CSeriesChain::insertAfter(CReminder& anchor, std::unique_ptr<CReminder> segment)
{
    return insertBetween(&anchor, next(anchor), std::move(segment));
}

CReminder* CSeriesChain::insertBefore(CReminder& anchor, std::unique_ptr<CReminder> segment)
{
    return insertBetween(previous(anchor), &anchor, std::move(segment));
}

CReminder* CSeriesChain::insertBetween(CReminder* preceding, CReminder* following, std::unique_ptr<CReminder> segment)
{
    // The new segment is linked before it is added; the neighbours are changed only once add has
    // succeeded.
    segment->seriesPrevId = preceding != nullptr ? preceding->id : kNoId;
    segment->seriesNextId = following != nullptr ? following->id : kNoId;
    CReminder* added = notes_.add(std::move(segment));
    if (added == nullptr) {
        return nullptr;
    }
    if (preceding != nullptr) {
        preceding->seriesNextId = added->id;
    }
    if (following != nullptr) {
        following->seriesPrevId = added->id;
    }
    return added;
}

void CSeriesChain::removeLater(CReminder& segment)
{
    // later collects every pointer before the first removal, so removing does not cut the walk
    // short.
    for (const CReminder* gone : later(segment)) {
        notes_.remove(gone->id);
    }
    segment.seriesNextId = kNoId;
}

void CSeriesChain::removeFrom(CReminder& segment)
{
    if (CReminder* preceding = previous(segment)) {
        preceding->seriesNextId = kNoId;
    }
    removeLater(segment);
    notes_.remove(segment.id);
}

void CSeriesChain::removeAll(CReminder& segment)
{
    // Both walks include `segment`, so IDs are gathered into a set first and each is removed once,
    // after all walking is done.
    std::set<uint16_t> ids;
    for (const bool forward : {false, true}) {
        for (const CReminder* member : walk(segment, forward)) {
            ids.insert(member->id);
        }
    }
    for (const uint16_t id : ids) {
        notes_.remove(id);
    }
}
