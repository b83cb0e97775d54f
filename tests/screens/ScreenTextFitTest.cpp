// Every caption and hint of the calendar screens fits the control that shows it, at the smallest
// display and at the one the screens were drawn for: text wider or taller than its control fails
// here instead of being cut off in front of a user.

#include "BuiltScreens.h"
#include "CMainDialog.h"
#include "CMarkButton.h"
#include "CMetaButton.h"
#include "CalendarModel.h"
#include "Clock.h"
#include "ControlFactory.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "ScreenTestApp.h"
#include "tests/support/FixedToday.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The rounded ends of a button's picture leave this share of its height free on either side.
constexpr double kButtonEndShare = 0.2;

std::string describe(const char* screen, const QWidget& control)
{
    const auto* named = dynamic_cast<const QAbstractButton*>(&control);
    const auto* label = qobject_cast<const QLabel*>(&control);
    const QString text = named != nullptr ? named->text() : label != nullptr ? label->text() : QString();
    return std::string(screen) + " control " + std::to_string(controlIdOf(&control)) + " \"" + text.toStdString() +
           "\"";
}

// The width and height a text needs in a control's font: the widest line, and the lines' height
// (for one line the height of its ink, which a display face may draw well inside a tall line).
QSize textExtent(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
    }
    if (lines.size() == 1) {
        return {width, std::min(metrics.height(), metrics.tightBoundingRect(text).height())};
    }
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

// The room a control leaves its caption.
QSize captionRoom(const QWidget& control)
{
    if (const auto* mark = qobject_cast<const CMarkButton*>(&control)) {
        return mark->captionRect().size();
    }
    if (qobject_cast<const CMetaButton*>(&control) != nullptr) {
        const int end = static_cast<int>(control.height() * kButtonEndShare);
        return {control.width() - 2 * end, control.height()};
    }
    return control.size();
}

QString captionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr ? label->text() : QString();
}

void expectCaptionsFit(const char* name, CMainDialog& screen)
{
    const QRect client = screen.rect();
    for (QWidget* control : screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || controlIdOf(control) == 0) {
            continue;
        }
        if (client.intersects(control->geometry())) { // text holders are kept off the screen on purpose
            EXPECT_TRUE(client.contains(control->geometry())) << describe(name, *control) << " spills over its screen";
        }
        const QString caption = captionOf(*control);
        if (caption.isEmpty()) {
            continue;
        }
        const QSize room = captionRoom(*control);
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label != nullptr && label->wordWrap()) {
            const QRect needed = control->fontMetrics().boundingRect(QRect(QPoint(), room), Qt::TextWordWrap, caption);
            EXPECT_LE(needed.height(), room.height()) << describe(name, *control);
            continue;
        }
        const QSize needed = textExtent(control->fontMetrics(), caption);
        EXPECT_LE(needed.width(), room.width()) << describe(name, *control);
        EXPECT_LE(needed.height(), room.height()) << describe(name, *control);
    }
}

// Each hint of the screen's controls, shown on its hint line, is one line that fits the line.
void expectHintsFit(const char* name, CMainDialog& screen)
{
    const auto* line = qobject_cast<const QLabel*>(screen.control(ids::kHintLine));
    if (line == nullptr) {
        return;
    }
    std::set<int> hints;
    for (const QWidget* control : screen.findChildren<QWidget*>()) {
        if (const auto* source = dynamic_cast<const HintSource*>(control); source != nullptr && control->isVisible()) {
            hints.insert(source->hintId());
        }
    }
    hints.erase(0);
    for (const int hint : hints) {
        screen.setHint(hint);
        ASSERT_FALSE(line->text().isEmpty()) << name << " hint " << hint;
        const QSize needed = textExtent(line->fontMetrics(), line->text());
        EXPECT_LE(needed.width(), line->width()) << name << " hint " << hint << ": " << line->text().toStdString();
        EXPECT_LE(needed.height(), line->height()) << name << " hint " << hint << ": " << line->text().toStdString();
        EXPECT_GE(line->font().pixelSize(), CMainDialog::kSmallestHintPixels) << name << " hint " << hint;
    }
    screen.setHint(0);
}

class ScreenTextFitTest : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override { screenTestApp(); }
};

TEST_P(ScreenTextFitTest, CaptionsAndHintsFitTheirControls)
{
    const FixedToday fixedDay(toJulian(12, 20, 2004));
    const DisplaySize display(GetParam());
    CalendarModel data;
    fillDecember2004(data);
    forEachBuiltScreen(data, [](const char* name, CMainDialog& screen) {
        expectCaptionsFit(name, screen);
        expectHintsFit(name, screen);
    });
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenTextFitTest,
                         ::testing::Values(QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

} // namespace
