#include "CAddress.h"

#include "Archive.h"

const RecordClass CAddress::kClass{"CAddress", 100, false, []() -> CRecord* { return new CAddress(); }};

void CAddress::serialize(Archive& ar)
{
    ar.field(street);
    ar.field(city);
    ar.field(state);
    ar.field(zip);
    ar.field(country);
    ar.field(phone);
    // The older product's address has six lines; ours are always written with seven.
    if (ar.isStoring() || !ar.legacy.shortAddress) {
        ar.field(extra);
    } else {
        extra.clear();
    }
}
