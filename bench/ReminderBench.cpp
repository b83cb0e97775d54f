// What users wait for in the reminder paths, over a calendar of 10,000 notes: the day lists of a
// month, which the month screen rebuilds after every change (target under 20 ms), and today's
// reminders, which every start of the planner asks for first (target under 5 ms).

#include "CHolidayCalendar.h"
#include "CNoteCalendar.h"
#include "CReminderSchedule.h"
#include "CReminderText.h"
#include "Clock.h"
#include "NoteSampleModel.h"
#include "TextCompare.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Sample {
    Sample()
    {
        loadSampleTables(tables, CALENDRA_LIBRARY_FOLDER);
        buildNoteSample(model, tables, NoteSampleSize{});
    }

    HolidayTables tables;
    CDataModel model;
    CHolidayCalendar dates{tables};
    CNoteCalendar calendar{model.definitions, model.people, dates};
    CReminderSchedule schedule{model.notes, calendar};
    CReminderText text{calendar};
};

Sample& sample()
{
    static Sample shared;
    return shared;
}

void addModelCounters(benchmark::State& state, const Sample& s)
{
    state.counters["notes"] = static_cast<double>(s.model.notes.size());
    state.counters["tables_loaded"] = s.tables.isLoaded() ? 1 : 0;
}

// Every day of April 2004: the day's notes, holiday notes included, ordered by their short
// descriptions as the month grid shows them.
void BM_MonthDayLists(benchmark::State& state)
{
    const Sample& s = sample();
    constexpr int kMonth = 4;
    constexpr int kYear = 2004;
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (int day = 1; day <= daysInMonth(kMonth, kYear); ++day) {
            std::vector<std::pair<std::string, uint16_t>> dayList;
            for (const CReminder* note : s.schedule.RemindersOnDate(kMonth, day, kYear, true)) {
                dayList.emplace_back(s.text.DescribeReminder(*note, kMonth, day, kYear, false, -1), note->id);
            }
            std::stable_sort(dayList.begin(), dayList.end(),
                             [](const auto& a, const auto& b) { return TextCompare::less(a.first, b.first); });
            lines += dayList.size();
            benchmark::DoNotOptimize(dayList.data());
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
    addModelCounters(state, s);
}
BENCHMARK(BM_MonthDayLists)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Today's list on 29 December, when notices reach into the next year.
void BM_DueToday(benchmark::State& state)
{
    const Sample& s = sample();
    setFixedToday(toJulian(12, 29, 2003));
    size_t due = 0;
    for (auto _ : state) {
        const std::vector<uint16_t> ids = s.schedule.DueToday(CReminderSchedule::Deferred::LeftOut);
        due = ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    clearFixedToday();
    state.counters["due"] = static_cast<double>(due);
    addModelCounters(state, s);
}
BENCHMARK(BM_DueToday)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
