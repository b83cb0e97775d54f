/*
 * Maps a screen's help index to a help context through a fixed table of twenty entries, where -1
 * marks an index with no topic.
 */
#include "CHelpTable.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<int, CHelpTable::kSize> kContexts{11, 520, -1, 4,  8, 3,  -1,  6, 7,    15,
                                                       13, 10,  -1, 14, 5, 12, 521, 2, 1001, 1011};

} // namespace

int CHelpTable::contextId(int index)
{
    if (index < 0 || index >= kSize) {
        return -1;
    }
    return kContexts[static_cast<std::size_t>(index)];
}
