/*
 * Shows a screen built from kFields and drives its edit fields and buttons with simulated keys,
 * mouse clicks and enter events. FieldsScreen records the commands and notifications it gets
 * instead of acting on them, so the tests read the two vectors and the screen stays open. SetUp
 * makes a fresh application setup, controls and screen for each test. TearDown resets the message
 * responder and control factory to empty so one test's hooks do not reach the next.
 */
#include "CMainDialog.h"
#include "CMetaButton.h"
#include "CMyEdit.h"
#include "CScreens.h"
#include "CYearEdit.h"
#include "ControlFactory.h"
#include "ControlMaker.h"
#include "ControlRoles.h"
#include "ControlTestSupport.h"
#include "MessageBox.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Starts at 100 to stay apart from the Cancel button, which uses ID 2 directly.
enum Field { kFirst = 100, kNote = 101, kLocked = 102, kName = 103, kYear = 104, kArrow = 105 };

constexpr uint32_t kTab = static_cast<uint32_t>(ControlStyle::TabStop);

// Only the five edits carry TabStop; the arrow and Cancel have style 0. kNote is the sole
// MultiLine field and kLocked the sole ReadOnly one, which the movement tests depend on.
const DialogTemplate kFields{
    900,
    QRect(0, 0, 320, 240),
    "Fields",
    kDialogWindowClass,
    0,
    0,
    {
        {kFirst, ControlClass::Edit, QRect(10, 10, 200, 20), "first", kTab},
        {kNote, ControlClass::Edit, QRect(10, 40, 200, 60), "", ControlStyle::MultiLine | ControlStyle::TabStop},
        {kLocked, ControlClass::Edit, QRect(10, 110, 200, 20), "read only",
         ControlStyle::ReadOnly | ControlStyle::TabStop},
        {kName, ControlClass::Edit, QRect(10, 140, 200, 20), "", kTab},
        {kYear, ControlClass::YearEdit, QRect(10, 170, 60, 20), "", kTab},
        {kArrow, ControlClass::ArrowButton, QRect(100, 200, 30, 30), "", 0},
        {2, ControlClass::MetaButton, QRect(220, 200, 90, 30), "Cancel", 0},
    }};

// A screen of fields that records the commands it gets instead of acting on them.
class FieldsScreen : public CMainDialog {
public:
    FieldsScreen() : CMainDialog(&kFields, nullptr, false) { }

    void onInitDialog() override
    {
        CMainDialog::onInitDialog();
        // The base initialisation runs first, then layoutControls(false) is called on the controls
        // it made.
        layoutControls(false);
    }

    bool onCommand(int commandId) override
    {
        commands.push_back(commandId);
        // Returns true without calling the base, so a command such as Cancel's 2 is only recorded.
        return true;
    }

    void onNotify(int controlId, int code) override { notifications.push_back({controlId, code}); }

    std::vector<int> commands;
    std::vector<std::pair<int, int>> notifications;
};

class ScreenControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        installControls();
        screen_ = std::make_unique<FieldsScreen>();
        // ASSERT in SetUp ends the test before its body when the screen cannot be shown active.
        ASSERT_TRUE(showActive(*screen_));
    }

    void TearDown() override
    {
        setMessageResponder({});
        installControlFactory({});
    }

    // Dereferences controlAs without a check, so it is used only with IDs of edit controls.
    CMyEdit& field(int id) const { return *screen_->controlAs<CMyEdit>(id); }

    int focusedId() const { return controlIdOf(QApplication::focusWidget()); }

    void key(int id, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to that field's widget, not to whichever widget has the focus.
        QTest::keyClick(&field(id), key, modifiers);
    }

    std::unique_ptr<FieldsScreen> screen_;
};

// Moves between fields skip the read-only one and wrap around the screen.
TEST_F(ScreenControls, EnterTabAndArrowsMoveBetweenFields)
{
    struct Move {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    // From kName, Backtab and Up reach kNote because read-only kLocked is skipped; Tab from kNote
    // likewise lands on kName, and Tab from kYear, the last tab stop, wraps to kFirst.
    const Move moves[] = {
        {kFirst, Qt::Key_Return, Qt::NoModifier, kNote}, {kFirst, Qt::Key_Tab, Qt::NoModifier, kNote},
        {kFirst, Qt::Key_Down, Qt::NoModifier, kNote},   {kName, Qt::Key_Backtab, Qt::ShiftModifier, kNote},
        {kName, Qt::Key_Up, Qt::NoModifier, kNote},      {kNote, Qt::Key_Tab, Qt::NoModifier, kName},
        {kYear, Qt::Key_Tab, Qt::NoModifier, kFirst},
    };
    for (const Move& move : moves) {
        // Focus is set on the source field first, because the result is read from the
        // application's focus widget.
        field(move.from).setFocus();
        key(move.from, move.key, move.modifiers);
        EXPECT_EQ(focusedId(), move.to) << "from " << move.from << " key " << move.key;
    }
}

TEST_F(ScreenControls, MultiLineFieldLeavesOnlyFromItsFirstOrLastLine)
{
    CMyEdit& note = field(kNote);
    note.setText(QStringLiteral("one\ntwo\nthree"));
    note.setFocus();
    // With the cursor on line one, Down only moves to line two and the first Up moves back; the
    // second Up, from the first line, leaves for kFirst.
    note.moveCursor(QTextCursor::Start);
    key(kNote, Qt::Key_Down);
    EXPECT_EQ(focusedId(), kNote);
    key(kNote, Qt::Key_Up);
    EXPECT_EQ(focusedId(), kNote);
    key(kNote, Qt::Key_Up);
    EXPECT_EQ(focusedId(), kFirst);

    note.setFocus();
    note.moveCursor(QTextCursor::End);
    // Return at the end adds an empty last line and puts the cursor on it, so the Down that
    // follows leaves, skipping kLocked, to kName.
    key(kNote, Qt::Key_Return);
    EXPECT_EQ(note.text(), QStringLiteral("one\ntwo\nthree\n")) << "Enter makes a new line here";
    key(kNote, Qt::Key_Down);
    EXPECT_EQ(focusedId(), kName);
}

TEST_F(ScreenControls, ReadOnlyFieldHandsTheFocusOnAndTakesNoTyping)
{
    field(kLocked).setFocus();
    // Asking kLocked for focus passes it on to the next field, kName.
    EXPECT_EQ(focusedId(), kName);
    QTest::keyClicks(&field(kLocked), "xyz");
    EXPECT_EQ(field(kLocked).text(), QStringLiteral("read only"));
}

TEST_F(ScreenControls, TypingStopsAtTheLimit)
{
    CMyEdit& name = field(kName);
    name.setLimit(5);
    name.setFocus();
    // Limit 5 keeps "abcde" of "abcdefg"; after Backspace leaves "abcd", only 'x' of "xy" fits.
    QTest::keyClicks(&name, "abcdefg");
    EXPECT_EQ(name.text(), QStringLiteral("abcde"));
    key(kName, Qt::Key_Backspace);
    QTest::keyClicks(&name, "xy");
    EXPECT_EQ(name.text(), QStringLiteral("abcdx"));
    name.selectAll();
    QTest::keyClicks(&name, "z");
    EXPECT_EQ(name.text(), QStringLiteral("z")) << "typing over a selection replaces it";
}

TEST_F(ScreenControls, EscapeInAFieldOrOnAButtonCancelsTheScreen)
{
    field(kName).setFocus();
    key(kName, Qt::Key_Escape);
    // The second Escape goes straight to the Cancel button, which has no TabStop.
    QTest::keyClick(screen_->control(2), Qt::Key_Escape);
    QApplication::processEvents();
    // Both Escapes give command 2, and the screen stays visible because the override only records
    // it.
    EXPECT_EQ(screen_->commands, (std::vector<int>{2, 2}));
    EXPECT_TRUE(screen_->isVisible());
}

TEST_F(ScreenControls, ButtonsSendTheirCommandsAndArrowsTellOfTheirRelease)
{
    // Waits, up to qWaitFor's default of five seconds, until CScreens::discardInput() reports
    // false before any mouse input is sent.
    ASSERT_TRUE(QTest::qWaitFor([] { return !CScreens::discardInput(); }));
    QWidget& cancel = *screen_->control(2);
    QTest::mouseClick(&cancel, Qt::LeftButton, {}, cancel.rect().center());
    QWidget& arrow = *screen_->control(kArrow);
    QTest::mousePress(&arrow, Qt::LeftButton, {}, arrow.rect().center());
    QTest::mouseRelease(&arrow, Qt::LeftButton, {}, arrow.rect().center());
    EXPECT_EQ(screen_->commands, (std::vector<int>{2, kArrow}));
    // Only the arrow's release is reported as a notification; the Cancel click gives a command
    // alone.
    EXPECT_EQ(screen_->notifications, (std::vector<std::pair<int, int>>{{kArrow, 10}}));
}

TEST_F(ScreenControls, ControlsShowTheirHintsAndPointers)
{
    auto* cancel = screen_->controlAs<CMetaButton>(2);
    cancel->setHintId(4017);
    field(kName).setHintId(4140);
    for (QWidget* control : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(&field(kName))}) {
        // A synthetic enter at local point (1, 1), with its global position mapped from the same
        // point.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(control->mapToGlobal(QPoint(1, 1))));
        QApplication::sendEvent(control, &enter);
        // The screen's hint must follow the control the pointer entered last: 4017 for Cancel,
        // then 4140 for the name field.
        EXPECT_EQ(screen_->hintId(), dynamic_cast<HintSource*>(control)->hintId());
    }
    EXPECT_EQ(cancel->cursor().shape(), Qt::PointingHandCursor);
    // Edit cursors are checked on the viewport, where text editing widgets show their pointer.
    EXPECT_EQ(field(kName).viewport()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(field(kLocked).viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ScreenControls, YearFieldTakesFourDigitsOnly)
{
    auto& year = dynamic_cast<CYearEdit&>(field(kYear));
    year.setFocus();
    // '1', '9', '6' and '0' are kept; 'a', '-', 'x' and the space are dropped, and '7' would be a
    // fifth digit.
    QTest::keyClicks(&year, "1a9-6x0 7");
    EXPECT_EQ(year.text(), QStringLiteral("1960"));
    EXPECT_EQ(year.year(), 1960);
}

TEST_F(ScreenControls, YearCheckAcceptsOnly1880To2100)
{
    std::vector<int> shown;
    QString text;
    // Records the ID and text of each message instead of showing it, and answers with a default
    // reply.
    setMessageResponder([&](const MessageRequest& request) {
        shown.push_back(request.stringId);
        text = request.text;
        return MessageReply{};
    });
    auto& year = dynamic_cast<CYearEdit&>(field(kYear));
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (const Case& c :
         {Case{"1879", false}, Case{"1880", true}, Case{"2100", true}, Case{"2101", false}, Case{"", false}}) {
        // Focus is put on kFirst before each check, so a move of focus to kYear shows that
        // checkYear rejected the year.
        field(kFirst).setFocus();
        year.setText(QString::fromLatin1(c.typed));
        shown.clear();
        EXPECT_EQ(year.checkYear(), c.accepted) << c.typed;
        // A rejected year shows message 5441 once; an accepted one shows nothing.
        EXPECT_EQ(shown, c.accepted ? std::vector<int>{} : std::vector<int>{5441}) << c.typed;
        EXPECT_EQ(focusedId(), c.accepted ? int(kFirst) : int(kYear)) << c.typed;
    }
    // The text kept is from the last rejected case, the empty field.
    EXPECT_EQ(text,
              QStringLiteral("Invalid data entered for year. You must enter a 4 digit year between 1880 and 2100."));
}

} // namespace
