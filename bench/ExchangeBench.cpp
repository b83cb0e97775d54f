// Exporting and importing a large address book: the import runs over a file of 10,000 lines
// into an address book of 20,000 people, every line checked for a duplicate.

#include "AddressBookExport.h"
#include "CAddressBookImport.h"
#include "CColumnMapping.h"
#include "CExchangeMessages.h"
#include "SampleModel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 10,000 individuals and 5,000 families of two: 20,000 people besides the household entries.
const SampleModelSize kAddressBook{10000, 5000, 20000};
constexpr int kImportLines = 10000;

class UnattendedQuestions : public CImportQuestions {
public:
    FirstLineAnswer askFirstLine(std::string_view, bool) override { return FirstLineAnswer::Label; }
    bool chooseMapping(CColumnMapping&, ImportOptions& options) override
    {
        options.reminderDays = 3;
        return true;
    }
    DuplicateAnswer askDuplicate(std::string_view, std::string_view) override { return DuplicateAnswer::YesAll; }
    bool showProgress(size_t, size_t) override { return true; }
};

class SilentMessages : public CExchangeMessages {
public:
    void show(int, std::string_view) override { }
};

// Lines as another program writes them: new names, one in ten an e-mail address already there.
std::string importFile()
{
    std::string file = "First Name,Last Name,E-Mail Address,Home Street,Home City,Home Postal Code,Birthday,Notes\r\n";
    for (int i = 0; i < kImportLines; ++i) {
        const std::string n = std::to_string(i);
        const std::string email = i % 10 == 0 ? "person" + n + "@example.org" : "new" + n + "@example.com";
        file += "Imported" + n + ",Newcomer" + n + "," + email + "," + n + " Harbour Rd,Port \xC3\x89" + "lise,\"" + n +
                "\",1970-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 9) + ",\"met at the fair, " + n +
                "\"\r\n";
    }
    return file;
}

void BM_ImportIntoLargeAddressBook(benchmark::State& state)
{
    const std::string file = importFile();
    size_t taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CDataModel model;
        buildSampleModel(model, kAddressBook);
        UnattendedQuestions questions;
        SilentMessages messages;
        state.ResumeTiming();
        CAddressBookImport import(model, questions, messages);
        import.run(file, "bench.csv", 2024);
        taken = import.summary().taken;
        state.PauseTiming();
        // The model is destroyed outside the measured time.
        model = CDataModel();
        state.ResumeTiming();
    }
    state.counters["people_taken"] = static_cast<double>(taken);
}
BENCHMARK(BM_ImportIntoLargeAddressBook)->Unit(benchmark::kMillisecond);

void BM_ExportLargeAddressBook(benchmark::State& state)
{
    CDataModel model;
    buildSampleModel(model, kAddressBook);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = exportAddressBook(model.people, model.households);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportLargeAddressBook)->Unit(benchmark::kMillisecond);

} // namespace
