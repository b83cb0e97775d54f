#pragma once

#include "COccurrenceSearch.h"
#include "CSeriesChain.h"
#include "Dates.h"
#include "SeriesResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CNoteCalendar;
class CNoteChanges;
class CReminder;
class CReminderList;

// The storing and deleting paths of the note page over the notes list. A repeating note may be
// kept as a chain of segments, each covering a range of its dates; editing one date, or the
// dates from one onward, splits the chain there. Every operation checks its request first and
// leaves the list untouched when it answers Refused, Unchanged or Invalid.
//
// `copy` is always the page's working copy of the record (CNoteDraft). `opened` is the date the
// page was opened for and must be one of the record's dates. `newEnd`, when given, is the end
// the repeat settings chose for the whole series (a JDN, 0 for no end): the duration changed.
class CNoteSeries {
public:
    static constexpr int kNotThisDateOnlyMessage = 5406; // a new repeat or duration is for the series
    static constexpr int kLaterTextLostMessage = 5442;   // asked before a new repeat drops segments

    // The list and the calendar must outlive the series edits.
    CNoteSeries(CReminderList& notes, const CNoteCalendar& calendar);

    // ADD A NOTE: the copy joins the list under the next free ID.
    SeriesResult storeNew(const CReminder& copy);
    // Save of a stored note that does not repeat: the copy replaces it (ID and links stay);
    // Invalid for a repeating record, whose dates the series edits below keep.
    SeriesResult storeNote(uint16_t recordId, const CReminder& copy);

    // Save of a person entry: a new message belongs to the opened year alone, so the entry is
    // split around it; only the copy's message is taken.
    SeriesResult saveEntryMessage(uint16_t recordId, const CReminder& copy, const Date& opened);

    // Keep changes, This Date Only: the opened date alone gets the copy's content. Refused with
    // kNotThisDateOnlyMessage after a change of the repeat rule or of the duration.
    SeriesResult thisDateOnly(uint16_t recordId, const CReminder& copy, const Date& opened,
                              std::optional<uint32_t> newEnd);

    // Whether This Date Forward with this copy drops later segments with their own texts, so
    // that the page asks kLaterTextLostMessage before calling it.
    bool losesLaterText(uint16_t recordId, const CReminder& copy) const;

    // Keep changes, This Date Forward: the series is first cut or extended to newEnd. A new
    // repeat rule starts a new series at the opened date (on the series' first date it takes the
    // record's place); with the rule unchanged the opened date onward gets the copy's content and
    // every later segment the changed fields alone.
    SeriesResult thisDateForward(uint16_t recordId, const CReminder& copy, const Date& opened,
                                 std::optional<uint32_t> newEnd);

    // Delete Note and Beginning to End: the record and every segment of its chain.
    SeriesResult deleteNote(uint16_t recordId);
    // Delete This Date Forward: the opened date and every later one. On a segment's first date
    // the segment goes with all later ones and the earlier segment is unlinked from it.
    SeriesResult deleteDateForward(uint16_t recordId, const Date& opened);

private:
    // The record and its dates around the opened one; before / after are 0 when the opened date
    // is the segment's first / last.
    struct Target {
        CReminder* record;
        int32_t day;
        int32_t before;
        int32_t after;
    };

    std::optional<Target> locate(uint16_t recordId, const Date& opened) const;
    // `count` free IDs from nextId on, skipping any in use; nextId moves past them. nullopt,
    // nextId untouched, when the ID range has not that many left.
    std::optional<std::vector<uint16_t>> takeIds(size_t count);
    // A new segment with `content`'s fields, the ID and dates given, and no links.
    static std::unique_ptr<CReminder> segmentOf(const CReminder& content, uint16_t id, int32_t start, uint32_t end);
    // Splits `content` off the record for the opened date alone, followed by a tail with the
    // record's own content for its dates after it.
    CReminder* splitOneDate(const Target& target, std::unique_ptr<CReminder> single, const std::vector<uint16_t>& ids);
    void cutSeries(CReminder& record, uint32_t newEnd);
    SeriesResult startNewRule(const Target& target, const CReminder& copy, const std::vector<uint16_t>& ids);
    SeriesResult carryForward(const Target& target, const CReminder& copy, const CNoteChanges& changes,
                              const std::vector<uint16_t>& ids);

    CReminderList& notes_;
    COccurrenceSearch search_;
    CSeriesChain chain_;
};
