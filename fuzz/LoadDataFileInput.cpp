#include "LoadDataFileInput.h"

#include "CDataModel.h"

#include <vector>

void loadDataFileInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    for (const LegacyLayout legacy : {LegacyLayout{}, LegacyLayout{true, true}}) {
        CDataModel model;
        try {
            model.loadFromBytes(bytes, legacy);
        } catch (const ArchiveError&) {
            continue;
        }
        // What loaded must store and load back: the links the loader accepted are sound.
        CDataModel reloaded;
        reloaded.loadFromBytes(model.storeToBytes());
    }
}
