#include "CDisplay.h"
#include "CMainDialog.h"
#include "CScreens.h"
#include "CSharedBackground.h"
#include "ControlIds.h"
#include "ShellTestApp.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const DialogTemplate kStripScreen{940,
                                  QRect(0, 0, 640, 480),
                                  "",
                                  kDialogWindowClass,
                                  101,
                                  0,
                                  {{ids::kHintStrip, ControlClass::Placeholder, QRect(0, 434, 640, 46), ""},
                                   {ids::kHintLine, ControlClass::ColorStatic, QRect(160, 440, 320, 20), ""}}};
const DialogTemplate kPlainScreen{941, QRect(0, 0, 640, 480), "", kDialogWindowClass, 101, 0, {}};

// A screen over the common background that counts how often it decorates it.
class ArtScreen : public CMainDialog {
public:
    ArtScreen(const DialogTemplate* t, CMainDialog* parent, int picture) : CMainDialog(t, parent, true)
    {
        setPictureId(picture);
    }
    void paintArtExtras(QPainter&) override { ++extras; }
    int extras = 0;
};

class Background : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellTestApp();
        CDisplay::setSize({800, 600});
    }
    void TearDown() override
    {
        CDisplay::setSize({});
        CScreens::setPaintSuppressed(false);
    }
};

// The art fills the client area once, decorated once, with the hint band across the bottom;
// a screen without a picture gets plain white.
TEST_F(Background, PictureAndHintBandInTheSharedBackground)
{
    ArtScreen screen(&kStripScreen, nullptr, 10059);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ASSERT_EQ(CSharedBackground::owner(), &screen);
    const QImage& art = CSharedBackground::image();
    EXPECT_EQ(art.size(), QSize(800, 600 - screen.clientOrigin().y()));
    EXPECT_EQ(screen.extras, 1);
    EXPECT_NE(art.pixelColor(400, 100), QColor(Qt::white));
    // Near the left end of the band the band's teal shows, not the paper of the art.
    const QColor band = art.pixelColor(20, art.height() - 6);
    EXPECT_GT(band.green(), band.red() + 30) << band.name().toStdString();

    ArtScreen blank(&kPlainScreen, nullptr, 0);
    blank.show();
    EXPECT_EQ(CSharedBackground::owner(), &blank);
    EXPECT_EQ(CSharedBackground::image().pixelColor(400, 300), QColor(Qt::white));
    EXPECT_EQ(blank.extras, 0);
    blank.done(QDialog::Accepted);
    screen.done(QDialog::Accepted);
}

// One background at a time: a sub-screen takes it, and closing the sub-screen gives the parent
// its own again.
TEST_F(Background, ClosingASubScreenRendersTheParentAgain)
{
    ArtScreen parent(&kStripScreen, nullptr, 10059);
    parent.show();
    ArtScreen child(&kPlainScreen, &parent, 10111);
    child.show();
    EXPECT_EQ(CSharedBackground::owner(), &child);
    EXPECT_EQ(parent.childScreen(0), &child);
    child.sendCommand(ids::kCancel);
    EXPECT_EQ(CSharedBackground::owner(), &parent);
    EXPECT_EQ(CSharedBackground::pictureId(), 10059);
    EXPECT_EQ(parent.childScreen(0), nullptr);
    EXPECT_EQ(parent.extras, 2);
    parent.done(QDialog::Accepted);
}

} // namespace
