// Pictures of the reminder window with a birthday due (and a note after it), at 1024 x 768 and 1920 x 1080, taken
// offscreen and kept in the build's artefacts folder for anyone to look at.

#include "CDisplay.h"
#include "CDisplayRemindersDlg.h"
#include "CalendarModel.h"
#include "Clock.h"
#include "ScreenTestApp.h"
#include "tests/support/FixedToday.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString artefact(const QString& name)
{
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    return QStringLiteral(ALMANORA_ARTEFACTS_DIR "/%1").arg(name);
}

} // namespace

TEST(ReminderScreenshots, BirthdayAtTwoDisplaySizes)
{
    screenTestApp();
    const FixedToday fixedDay(toJulian(3, 4, 2005));
    CalendarModel data;
    const uint16_t ann = data.addPerson("Margaret", "Holloway", {3, 7, 1940});
    CReminder& birthday = data.birthdayNote(ann, 5);
    birthday.remind = 1;
    birthday.message = "Her favourite flowers are yellow roses. Send the card by Friday.";
    data.plainNote(0, {3, 8, 2005}, 5, "Book club");
    for (const QSize display : {QSize(1024, 768), QSize(1920, 1080)}) {
        CDisplay::setSize(display);
        CDisplayRemindersDlg window(data.context);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        const QImage picture = window.grab().toImage();
        EXPECT_TRUE(picture.save(
            artefact(QStringLiteral("reminder-window-%1x%2.png").arg(display.width()).arg(display.height()))));
        window.reject();
    }
    CDisplay::setSize(QSize(1024, 768));
}
