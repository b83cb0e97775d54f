#include "CSeriesChain.h"
#include "NoteSeriesModel.h"

#include <gtest/gtest.h>

// The page shows "Starts on" and "Repeats through" for the whole chain from any segment of it.
TEST(SeriesChain, FirstStartAndFinalEndSpanTheChain)
{
    NoteSeriesModel model;
    model.addSplitWeeklyNote();
    model.notes.lookup(3)->endDate = static_cast<uint32_t>(toJulian(4, 25, 2000));
    CSeriesChain chain(model.notes);

    for (const uint16_t id : {uint16_t{1}, uint16_t{2}, uint16_t{3}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(chain.firstStart(*model.notes.lookup(id)), static_cast<uint32_t>(toJulian(3, 7, 2000)));
        EXPECT_EQ(chain.finalEnd(*model.notes.lookup(id)), static_cast<uint32_t>(toJulian(4, 25, 2000)));
    }
    model.notes.lookup(2)->seriesNextId = 40; // a link to a note that is gone ends the chain there
    EXPECT_EQ(chain.finalEnd(*model.notes.lookup(1)), static_cast<uint32_t>(toJulian(3, 21, 2000)));
}
