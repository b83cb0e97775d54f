#include "CApplicationActions.h"
#include "CHelpWindow.h"
#include "CMainDialog.h"
#include "CPlannerContext.h"
#include "CSharedFonts.h"
#include "HolidayTables.h"
#include "ShellTestApp.h"

#include "platform/Registry.h"
#include "settings/CSettings.h"

#include <QFile>
#include <QFontDatabase>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

struct FontCase {
    int number;
    QSize fullScreen;
    int pixels;
};

// Heights are fractions of the full-screen height H, truncated; fonts 1 to 5 shrink by 0.75 r
// where r = width / H is below 4/3, the others never.
TEST(SharedFonts, HeightsAndTheRatioAdjustment)
{
    const FontCase cases[] = {
        {1, {1926, 1086}, 36}, // wide: 1086 x 0.0333 = 36.16
        {1, {1286, 1030}, 31}, // 5:4: 34 x 0.75 x 1.2485 = 31.8
        {6, {1286, 1030}, 30}, // not adjusted: 1030 x 0.029167 = 30.04
        {5, {1926, 1086}, 26}, // 1086 x 0.025 = 27.15, less one pixel
        {4, {1926, 1086}, 28}, // 1086 x 0.026042 = 28.28
        {12, {646, 486}, 11},  // 486 x 0.022917 = 11.14
    };
    for (const FontCase& c : cases) {
        EXPECT_EQ(CSharedFonts::pixelHeight(c.number, c.fullScreen), c.pixels) << "font " << c.number;
    }
}

// The product's faces are not installed here: every shared font falls back to "Arial".
TEST(SharedFonts, FaceFallsBackToArial)
{
    shellTestApp();
    if (QFontDatabase::hasFamily(QStringLiteral("Garrison Sans"))) {
        GTEST_SKIP() << "Garrison Sans is installed";
    }
    EXPECT_EQ(CSharedFonts::installedFace(QStringLiteral("Garrison Sans")), QStringLiteral("Arial"));
    EXPECT_EQ(CSharedFonts::font(2).family(), QStringLiteral("Arial"));
    EXPECT_EQ(CSharedFonts::font(12).weight(), QFont::Bold);
}

class HelpFolder : public CApplicationActions {
public:
    void startCardProgram(CMainDialog&) override { }
    QString helpFolder() const override { return QStringLiteral(ALMANORA_HELP_FOLDER "/"); }
};

// Help opens planner.hlp from the help folder at the screen's context; the default help index
// shows the contents.
TEST(Help, OpensThePlannerHelpAtTheScreensContext)
{
    shellTestApp();
    HelpFolder folder;
    CApplicationActions::install(&folder);
    CMainDialog screen(nullptr, nullptr, true);
    screen.openHelp();
    CHelpWindow* help = CHelpWindow::current();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->helpFile(), QStringLiteral(ALMANORA_HELP_FOLDER "/planner.hlp"));
    EXPECT_EQ(help->contextId(), 2);
    const QString pages = help->browser()->toPlainText();
    for (const char* page : {"The month calendar", "Writing a note", "Repeating a note", "Select A Repeat Frequency",
                             "Changing or deleting a repeating note"}) {
        EXPECT_TRUE(pages.contains(QLatin1String(page))) << page;
    }
    screen.openHelp(0);
    EXPECT_EQ(CHelpWindow::current()->contextId(), 11);
    CHelpWindow::closeHelp();
    CApplicationActions::install(nullptr);
}

// Without the application's answer, help takes the help folder from the settings of the
// program's context, which a popup shares with the screen it was opened over.
TEST(Help, TakesTheHelpFolderFromTheSettingsOfTheContext)
{
    shellTestApp();
    TempFolder folder;
    platform::Registry registry(folder.file("registry.reg"));
    const platform::RegistryKeyPath key = CSettings::sectionKey(settings::kHelpPath.section);
    ASSERT_TRUE(registry.createKey(key));
    ASSERT_TRUE(registry.setString(key, settings::kHelpPath.name, ALMANORA_HELP_FOLDER "/"));
    CSettings settings(registry);
    CDataModel model;
    HolidayTables tables;
    CPlannerContext context(model, tables, settings, {});
    CMainDialog screen(nullptr, nullptr, true, &context);
    CMainDialog popup(nullptr, &screen, false);
    EXPECT_EQ(popup.context(), &context);
    popup.openHelp();
    ASSERT_NE(CHelpWindow::current(), nullptr);
    EXPECT_EQ(CHelpWindow::current()->helpFile(), QStringLiteral(ALMANORA_HELP_FOLDER "/planner.hlp"));
    CHelpWindow::closeHelp();
}

} // namespace
