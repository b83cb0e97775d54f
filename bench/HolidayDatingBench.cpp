// Dating every definition of the default catalogue in every year the calendar reaches
// (1880-2100: 94 definitions x 221 years), tables first and rules in the years they leave blank.
// The month grid asks this for every holiday note on every day it shows, so it must stay cheap.

#include "CEventList.h"
#include "CHolidayCalendar.h"
#include "CReminderList.h"
#include "DefaultCatalogue.h"
#include "NoteSampleModel.h"

#include <benchmark/benchmark.h>

namespace {

struct Catalogue {
    Catalogue()
    {
        loadSampleTables(tables, CALENDRA_LIBRARY_FOLDER);
        createDefaults(definitions, notes, tables);
    }

    HolidayTables tables;
    CEventList definitions;
    CReminderList notes;
    CHolidayCalendar calendar{tables};
};

void BM_DateAllDefinitionsInAllYears(benchmark::State& state)
{
    static Catalogue catalogue;
    int dated = 0;
    for (auto _ : state) {
        dated = 0;
        for (int year = kFirstKnownYear; year <= kLastKnownYear; ++year) {
            for (const auto& definition : catalogue.definitions.definitions()) {
                const MonthDay date = catalogue.calendar.definitionDate(*definition, year);
                benchmark::DoNotOptimize(date);
                dated += date.hasDate() ? 1 : 0;
            }
        }
    }
    state.counters["definitions"] = static_cast<double>(catalogue.definitions.size());
    state.counters["dates"] = dated;
    state.counters["tables_loaded"] = catalogue.tables.isLoaded() ? 1 : 0;
}
BENCHMARK(BM_DateAllDefinitionsInAllYears)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
