// What users feel when they press the next-month arrow with 10,000 notes in their calendar: the
// grid's day marks, its day lists and one full paint of the grid and the neighbour months into
// an image of a 1024 x 768 screen. Target: under 50 ms (median).

#include "CHolidayCalendar.h"
#include "CMonthGrid.h"
#include "CNoteCalendar.h"
#include "Dates.h"
#include "NoteSampleModel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The grid's bands as the month screen lays them out at 1024 x 768.
const QSize kScreen(1024, 768);
const QRect kTitleBand(40, 40, 940, 50);
const QRect kWeekdayBand(40, 100, 940, 24);
const QRect kDayArea(40, 124, 940, 500);
const QRect kNeighbourBand(40, 630, 940, 90);

struct Sample {
    Sample()
    {
        loadSampleTables(tables, CALENDRA_LIBRARY_FOLDER);
        buildNoteSample(model, tables, NoteSampleSize{});
        grid.Layout(kTitleBand, kWeekdayBand, kDayArea, kScreen);
    }

    HolidayTables tables;
    CDataModel model;
    CHolidayCalendar dates{tables};
    CNoteCalendar calendar{model.definitions, model.people, dates};
    CMonthGrid grid{model.notes, calendar};
};

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "month_switch_bench";
    static char* argv[] = {name, nullptr};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    static QGuiApplication shared(argc, argv);
    return shared;
}

// Each iteration moves on by one month, through the years the movable-date tables cover.
void BM_NextMonth(benchmark::State& state)
{
    application();
    static Sample sample;
    QImage screen(kScreen, QImage::Format_RGB32);
    Date shown{12, 1, 2003};
    size_t lines = 0;
    for (auto _ : state) {
        shown = nextMonth(shown);
        if (shown.year > 2020) {
            shown = Date{1, 1, 2004};
        }
        sample.grid.SetMonth(shown.month, shown.year);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        sample.grid.Draw(painter);
        sample.grid.DrawNeighbourMonths(painter, kNeighbourBand);
        painter.end();
        lines = 0;
        for (int day = 1; day <= daysInMonth(shown.month, shown.year); ++day) {
            lines += sample.grid.lists().day(day).size();
        }
    }
    state.counters["notes"] = static_cast<double>(sample.model.notes.size());
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["tables_loaded"] = sample.tables.isLoaded() ? 1 : 0;
}
BENCHMARK(BM_NextMonth)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
