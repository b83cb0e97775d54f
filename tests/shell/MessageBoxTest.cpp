#include "MessageBox.h"
#include "CMsgDlg.h"
#include "CPlannerContext.h"
#include "HolidayTables.h"
#include "ShellTestApp.h"

#include "platform/Registry.h"
#include "settings/CSettings.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellTestApp();
        owner = std::make_unique<CMainDialog>(nullptr, nullptr, true, &context);
        std::remove(shellTestRegistry().c_str());
        setMessageResponder([this](const MessageRequest& request) {
            requests.push_back(request);
            return reply;
        });
    }
    void TearDown() override { setMessageResponder({}); }

    uint32_t queryBdayAnniv()
    {
        CSettings settings{platform::Registry(shellTestRegistry())};
        return settings.readNumber(settings::kQueryBdayAnniv);
    }

    std::vector<MessageRequest> requests;
    MessageReply reply;
    // The screen a box is shown over, and the context whose settings keep the box's answer.
    CDataModel model;
    HolidayTables tables;
    CSettings programSettings{platform::Registry(shellTestRegistry())};
    CPlannerContext context{model, tables, programSettings, {}};
    std::unique_ptr<CMainDialog> owner;
};

// Errors (5300-5399) are titled "Oops!", everything else "Notice".
TEST_F(MessageBoxTest, TitleByStringId)
{
    const std::pair<int, const char*> cases[] = {{5305, "Oops!"},  {5300, "Oops!"},  {5399, "Oops!"},
                                                 {5279, "Notice"}, {5299, "Notice"}, {5400, "Notice"}};
    for (const auto& [id, title] : cases) {
        EXPECT_EQ(CMsgDlg::titleFor(id), QString::fromLatin1(title)) << id;
    }
    ShowMessage(nullptr, 5300, MessageStyle::kOk);
    ShowMessageText(nullptr, QStringLiteral("Built at run time."), MessageStyle::kOk);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Oops!"));
    EXPECT_EQ(requests[0].text, QStringLiteral("Error opening Almanora data file."));
    EXPECT_EQ(requests[1].title, QStringLiteral("Notice"));
    EXPECT_EQ(requests[1].text, QStringLiteral("Built at run time."));
}

TEST_F(MessageBoxTest, ButtonSetsAndTheirResults)
{
    struct Case {
        unsigned style;
        std::vector<int> buttons;
    };
    const Case cases[] = {
        {MessageStyle::kOk, {1}},
        {MessageStyle::kOkCancel, {1, 2}},
        {MessageStyle::kYesNoCancel, {6, 7, 2}},
        {MessageStyle::kYesNo, {6, 7}},
    };
    for (const Case& c : cases) {
        for (int pressed : c.buttons) {
            reply.button = pressed;
            EXPECT_EQ(ShowMessage(nullptr, 5279, c.style), pressed);
            EXPECT_EQ(requests.back().buttons, c.buttons);
            EXPECT_FALSE(requests.back().checkBoxShown);
        }
    }
    // A button the box does not show presses the first one that it does.
    reply.button = MessageResult::kCancel;
    EXPECT_EQ(ShowMessage(nullptr, 5279, MessageStyle::kYesNo), MessageResult::kYes);
}

// Ticking "Don't ask me anymore" and answering Yes or No stops the question for good.
TEST_F(MessageBoxTest, CheckBoxWritesQueryBdayAnnivWithYesOrNo)
{
    for (int answer : {MessageResult::kYes, MessageResult::kNo}) {
        std::remove(shellTestRegistry().c_str());
        reply = {answer, true};
        EXPECT_EQ(ShowMessage(owner.get(), 5279, MessageStyle::kYesNo, MessageOption::kDontAskAgain), answer);
        EXPECT_TRUE(requests.back().checkBoxShown);
        EXPECT_EQ(queryBdayAnniv(), 0u) << answer;
    }
    std::remove(shellTestRegistry().c_str());
    reply = {MessageResult::kYes, false};
    ShowMessage(owner.get(), 5279, MessageStyle::kYesNo, MessageOption::kDontAskAgain);
    EXPECT_EQ(queryBdayAnniv(), 1u);
    // Without the option there is no check box to tick.
    reply = {MessageResult::kYes, true};
    ShowMessage(owner.get(), 5279, MessageStyle::kYesNo);
    EXPECT_FALSE(requests.back().checkBoxShown);
    EXPECT_EQ(queryBdayAnniv(), 1u);
}

// A box shown before the program has its context (at start-up) works, but has nowhere to keep
// the answer and offers no check box.
TEST_F(MessageBoxTest, WithoutAContextTheCheckBoxIsNotOffered)
{
    reply = {MessageResult::kNo, true};
    EXPECT_EQ(ShowMessage(nullptr, 5279, MessageStyle::kYesNo, MessageOption::kDontAskAgain), MessageResult::kNo);
    EXPECT_FALSE(requests.back().checkBoxShown);
    EXPECT_EQ(queryBdayAnniv(), 1u);
}

// The shown buttons stand evenly spread along the bottom of the box, the others hidden.
TEST_F(MessageBoxTest, ButtonsAreSpreadEvenly)
{
    CMsgDlg box(nullptr, QStringLiteral("Notice"), QStringLiteral("Text"), MessageStyle::kYesNoCancel, 0);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect yes = box.control(MessageResult::kYes)->geometry();
    const QRect no = box.control(MessageResult::kNo)->geometry();
    const QRect cancel = box.control(MessageResult::kCancel)->geometry();
    EXPECT_TRUE(box.control(MessageResult::kOk)->isHidden());
    EXPECT_EQ(yes.y(), cancel.y());
    const int gap = yes.left();
    EXPECT_NEAR(no.left() - yes.right() - 1, gap, 1);
    EXPECT_NEAR(cancel.left() - no.right() - 1, gap, 1);
    EXPECT_NEAR(box.width() - cancel.right() - 1, gap, 2);
    box.done(MessageResult::kCancel);
}

} // namespace
