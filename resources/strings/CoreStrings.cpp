#include "CoreStrings.h"

#include <algorithm>
#include <array>

namespace {

// Keep this table sorted by id: lookups are binary searches. A new text goes in at its place.
constexpr std::array kCoreStrings{
    CoreString{5100, "January"},
    CoreString{5101, "February"},
    CoreString{5102, "March"},
    CoreString{5103, "April"},
    CoreString{5104, "May"},
    CoreString{5105, "June"},
    CoreString{5106, "July"},
    CoreString{5107, "August"},
    CoreString{5108, "September"},
    CoreString{5109, "October"},
    CoreString{5110, "November"},
    CoreString{5111, "December"},
    // Short month names; May has none of its own and uses 5104.
    CoreString{5112, "Jan"},
    CoreString{5113, "Feb"},
    CoreString{5114, "Mar"},
    CoreString{5115, "Apr"},
    CoreString{5116, "Jun"},
    CoreString{5117, "Jul"},
    CoreString{5118, "Aug"},
    CoreString{5119, "Sep"},
    CoreString{5120, "Oct"},
    CoreString{5121, "Nov"},
    CoreString{5122, "Dec"},
    // Ordinal endings.
    CoreString{5123, "st"},
    CoreString{5124, "nd"},
    CoreString{5125, "rd"},
    CoreString{5126, "th"},
    CoreString{5127, "Sunday"},
    CoreString{5128, "Monday"},
    CoreString{5129, "Tuesday"},
    CoreString{5130, "Wednesday"},
    CoreString{5131, "Thursday"},
    CoreString{5132, "Friday"},
    CoreString{5133, "Saturday"},
    // Day initials for column heads; weekdays that share a letter share the string.
    CoreString{5134, "S"},
    CoreString{5135, "M"},
    CoreString{5136, "T"},
    CoreString{5137, "W"},
    CoreString{5138, "F"},
    CoreString{5306, "Error accessing Calendra.DLL. Contact Technical Support."},
};

bool idBefore(const CoreString& entry, int id)
{
    return entry.id < id;
}

} // namespace

std::string_view coreString(int id)
{
    const auto found = std::lower_bound(kCoreStrings.begin(), kCoreStrings.end(), id, idBefore);
    if (found == kCoreStrings.end() || found->id != id) {
        return {};
    }
    return found->text;
}

std::span<const CoreString> coreStringTable()
{
    return kCoreStrings;
}
