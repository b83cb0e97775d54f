// Storing and loading the whole data file: what every start and every save of the planner
// waits for. Sized like a very large address book, with as many notes as 16-bit note IDs allow.

#include "HeapCounter.h"
#include "SampleModel.h"

#include <benchmark/benchmark.h>

namespace {

const SampleModelSize kLargeModel{};

CDataModel& largeModel()
{
    static CDataModel model = [] {
        CDataModel m;
        buildSampleModel(m, kLargeModel);
        return m;
    }();
    return model;
}

void BM_StoreDataFile(benchmark::State& state)
{
    CDataModel& model = largeModel();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> file = model.storeToBytes();
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StoreDataFile)->Unit(benchmark::kMillisecond);

// Besides the time, reports the heap the loaded model keeps and the most the load held at
// once (file bytes excluded), so the load's overhead can be compared with the model itself.
void BM_LoadDataFile(benchmark::State& state)
{
    const std::vector<uint8_t> file = largeModel().storeToBytes();
    double modelBytes = 0;
    double peakBytes = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        resetHeapPeak();
        CDataModel loaded;
        loaded.loadFromBytes(file);
        modelBytes = static_cast<double>(heapInUse() - before);
        peakBytes = static_cast<double>(heapPeak() - before);
        benchmark::DoNotOptimize(&loaded);
    }
    state.counters["model_bytes"] = modelBytes;
    state.counters["load_peak_bytes"] = peakBytes;
    state.counters["peak_to_model"] = peakBytes / modelBytes;
    state.counters["people"] = static_cast<double>(largeModel().people.size());
    state.counters["notes"] = static_cast<double>(largeModel().notes.size());
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

} // namespace
