// Every input the fuzzers once found a fault with stays here and must load (or fail to load)
// cleanly for good.

#include "LoadDataFileInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(FuzzRegression, DataFileInputsLoadOrFailCleanly)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(REGRESSIONS_FOLDER)) {
        if (entry.path().extension() != ".dat") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NO_THROW(loadDataFileInput(bytes.data(), bytes.size()));
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
