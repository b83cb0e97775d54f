// What users feel in an address book of 20,000 people in 10,000 households: opening the index
// (its pages taken, the first tab chosen, the screen painted) and switching to another letter
// tab with the paint of its ruled page, on a 1024 x 768 screen. Targets: open under 100 ms, a
// tab switch with its paint under 16 ms (median).

#include "BookIds.h"
#include "CAddressBookPages.h"
#include "CBookIndexDlg.h"
#include "CDisplay.h"
#include "CPlannerContext.h"
#include "ControlMaker.h"
#include "HolidayTables.h"
#include "SampleModel.h"
#include "settings/CSettings.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "address_book_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication shared(argc, argv);
    static const bool prepared = [] {
        CDisplay::setSize(QSize(1024, 768));
        installControls();
        return true;
    }();
    (void)prepared;
    return shared;
}

platform::Registry privateRegistry()
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "address_book_bench.reg";
    setenv("ALMANORA_REGISTRY", file.c_str(), 1);
    return platform::Registry(platform::Registry::defaultFilePath());
}

struct Book {
    // The sample's individual pages get their names, as the page editor gives them.
    Book()
    {
        buildSampleModel(model, SampleModelSize{5000, 5000, 1000});
        for (const auto& [id, page] : model.households.entries()) {
            if (const CPerson* person = model.people.lookup(page->firstRealMemberId());
                person != nullptr && !page->isRealFamily()) {
                CAddressBookPages::nameIndividualPage(*page, *person);
            }
        }
    }

    CDataModel model;
    HolidayTables tables;
    CSettings settings{privateRegistry()};
    CPlannerContext context{model, tables, settings, {}};
};

Book& book()
{
    static Book shared;
    return shared;
}

void BM_OpenIndex(benchmark::State& state)
{
    application();
    Book& sample = book();
    QImage screen(QSize(1024, 768), QImage::Format_RGB32);
    for (auto _ : state) {
        CBookIndexDlg index(sample.context, nullptr, {});
        index.show();
        index.render(&screen);
        benchmark::DoNotOptimize(index.index().tabPages().size());
        state.PauseTiming();
        index.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIndex)->Unit(benchmark::kMillisecond);

// Each iteration moves to the next letter tab and paints the screen.
void BM_SwitchTab(benchmark::State& state)
{
    application();
    Book& sample = book();
    CBookIndexDlg index(sample.context, nullptr, {});
    index.show();
    QImage screen(QSize(1024, 768), QImage::Format_RGB32);
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 12;
        index.sendCommand(ids::book::kFirstTab + tab);
        index.render(&screen);
        benchmark::DoNotOptimize(index.index().tabPages().size());
    }
    index.hide();
}
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond);

} // namespace
