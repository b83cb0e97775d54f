#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CReminder;
class CReminderList;

// The segments of one repeating note inside the notes list, linked by seriesPrevId and
// seriesNextId. A link to a missing note ends a walk and no walk visits a note twice, so a
// damaged chain gives short answers, never a loop.
class CSeriesChain {
public:
    // The list must outlive the chain.
    explicit CSeriesChain(CReminderList& notes);

    // The linked segment, or nullptr when there is none in the list.
    CReminder* previous(const CReminder& segment) const;
    CReminder* next(const CReminder& segment) const;

    // Every segment after `segment`, in order.
    std::vector<CReminder*> later(CReminder& segment) const;
    // Every segment of the chain `segment` belongs to, first to last.
    std::vector<CReminder*> segments(CReminder& segment) const;

    // The series' first start date (start of its first segment) and final end date (end of its
    // last segment; 0 when the series has no end).
    uint32_t firstStart(CReminder& segment) const;
    uint32_t finalEnd(CReminder& segment) const;

    // Adds a new segment, whose id must be free, to the list right after / before `anchor`:
    // it takes over the anchor's link on that side and the neighbours point at it. nullptr,
    // with nothing linked, when the list refuses the id.
    CReminder* insertAfter(CReminder& anchor, std::unique_ptr<CReminder> segment);
    CReminder* insertBefore(CReminder& anchor, std::unique_ptr<CReminder> segment);

    // Removes every segment after `segment`, which keeps no next link.
    void removeLater(CReminder& segment);
    // Removes `segment` and every segment after it; the one before keeps no next link.
    void removeFrom(CReminder& segment);
    // Removes every segment reached from `segment` in either direction, and `segment`.
    void removeAll(CReminder& segment);

private:
    CReminder* linked(uint16_t id, const CReminder& from) const;
    // `from` and the segments reached from it in one direction, `from` first.
    std::vector<CReminder*> walk(CReminder& from, bool forward) const;
    // Adds the segment to the list and links it between the two (either may be nullptr);
    // nullptr, with nothing linked, when the list refuses its id.
    CReminder* insertBetween(CReminder* preceding, CReminder* following, std::unique_ptr<CReminder> segment);

    CReminderList& notes_;
};
