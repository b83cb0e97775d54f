// Pictures of the calendar screens, taken offscreen and kept in the build's artefacts folder for
// anyone to look at.

#include "BuiltScreens.h"
#include "CCalendarDlg.h"
#include "CDisplayOptionsDlg.h"
#include "CScreens.h"
#include "CalendarIds.h"
#include "CalendarModel.h"
#include "Clock.h"
#include "ScreenTestApp.h"
#include "tests/support/FixedToday.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Creates the artefacts folder on each call; mkpath also succeeds when the folder already exists.
// The folder macro is a string literal, so it joins "/%1" at compile time and the name fills the
// %1.
QString artefact(const char* name)
{
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    return QStringLiteral(ALMANORA_ARTEFACTS_DIR "/%1").arg(QLatin1String(name));
}

} // namespace

// Each screen at 1024 x 768 and 1920 x 1080, named after the screen and the size.
TEST(Screenshots, CalendarScreensAtTwoSizes)
{
    // The clock stays fixed on 20 December 2004 for both sizes. The display size and the model are
    // rebuilt on each pass, so each size gets its own set of screens.
    screenTestApp();
    const FixedToday fixedDay(toJulian(12, 20, 2004));
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        const DisplaySize display(size);
        CalendarModel data;
        fillDecember2004(data);
        forEachBuiltScreen(data, [&](const char* name, CMainDialog& screen) {
            const QImage picture = screen.grab().toImage();
            // The file is named after the screen and the size; for 1024 x 768 it ends in
            // "-1024x768.png".
            const QString file =
                QStringLiteral("%1-%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
            EXPECT_TRUE(picture.save(artefact(file.toLatin1().constData()))) << name;
        });
    }
}

TEST(Screenshots, MonthCalendarAndDisplayOptionsAt1024x768)
{
    screenTestApp();
    const FixedToday fixedDay(toJulian(12, 20, 2004));
    CalendarModel data;
    fillDecember2004(data);
    CCalendarDlg calendar(data.context);
    CScreens::setMainScreen(&calendar);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    QTest::qWait(50);
    QWidget* list = calendar.control(ids::month::kDetailsList);
    // Clicking day 25 fills the details list. The assert below needs at least three entries so
    // that item 2 exists before it is clicked.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.grid().DayRect(25).center());
    auto* notes = qobject_cast<QListWidget*>(list);
    ASSERT_GT(notes->count(), 2);
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->visualItemRect(notes->item(2)).center());
    QTest::qWait(20);

    const QImage month = calendar.grab().toImage();
    // No display size is set in this test, yet both pictures are expected at 1024 x 768.
    EXPECT_EQ(month.size(), QSize(1024, 768));
    EXPECT_TRUE(month.save(artefact("month-calendar.png")));

    const auto pressOptions = [&calendar] {
        QWidget* button = calendar.control(ids::month::kOptions);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    // The second lambda runs while the options dialog is open, after the press has opened it.
    // useModal's result is checked as a whole.
    EXPECT_TRUE(useModal<CDisplayOptionsDlg>(pressOptions, [](CDisplayOptionsDlg& options) {
        QTest::qWait(50);
        const QImage picture = options.grab().toImage();
        EXPECT_EQ(picture.size(), QSize(1024, 768));
        EXPECT_TRUE(picture.save(artefact("display-options.png")));
    }));
    CScreens::setMainScreen(nullptr);
}
