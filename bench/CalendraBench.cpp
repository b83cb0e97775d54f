// What the card program waits for: reading the data file and a month of day texts through
// libCalendra.so, over a calendar of 10,000 notes (a month's texts: target under 20 ms).

#include "CHolidayCalendar.h"
#include "Calendra.h"
#include "NoteSampleModel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A data folder holding the sample calendar's PLANR32.DAT, made once per run.
const std::string& dataFolder()
{
    static const std::string folder = [] {
        std::string pattern = "/tmp/almanora-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        HolidayTables tables;
        loadSampleTables(tables, CALENDRA_LIBRARY_FOLDER);
        CDataModel model;
        buildNoteSample(model, tables, NoteSampleSize{});
        const std::vector<uint8_t> bytes = model.storeToBytes();
        std::ofstream(pattern + "/PLANR32.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return pattern + "/";
    }();
    return folder;
}

void BM_VormaDatOpen(benchmark::State& state)
{
    for (auto _ : state) {
        if (VormaDatOpen(dataFolder().c_str()) != 1) state.SkipWithError("the data file did not open");
        VormaDatClose();
    }
}
BENCHMARK(BM_VormaDatOpen)->Unit(benchmark::kMillisecond);

void BM_VormaDatGenerateData(benchmark::State& state)
{
    if (VormaDatOpen(dataFolder().c_str()) != 1) state.SkipWithError("the data file did not open");
    std::vector<std::array<char, VORMADAT_MAX_DAY_TEXT>> buffers(31);
    std::array<char*, 31> texts{};
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = buffers[i].data();
    for (auto _ : state) {
        VormaDatGenerateData(12, 2004, texts.data());
        benchmark::DoNotOptimize(texts[0][0]);
    }
    VormaDatClose();
}
BENCHMARK(BM_VormaDatGenerateData)->Unit(benchmark::kMillisecond);

} // namespace
