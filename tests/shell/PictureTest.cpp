#include "Picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

int argc = 1;
char appName[] = "picture_test";
char* argv[] = {appName, nullptr};

class PictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QGuiApplication::instance() == nullptr) {
            // Never destroyed, as Qt's globals go first at exit.
            new QGuiApplication(argc, argv);
        }
    }
};

// Every picture compiled in is a valid SVG document, so no screen silently loses its art.
TEST_F(PictureTest, EveryCompiledPictureIsValid)
{
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(files.size(), 40);
    for (const QString& file : files) {
        QSvgRenderer renderer(QStringLiteral(":/pictures/") + file);
        EXPECT_TRUE(renderer.isValid()) << file.toStdString();
    }
}

TEST_F(PictureTest, PlaysStretchedIntoTheTarget)
{
    ASSERT_TRUE(Picture::exists(10059));
    const QImage image = Picture::render(10059, QSize(64, 48));
    ASSERT_EQ(image.size(), QSize(64, 48));
    // The common background covers the whole rectangle, corners included.
    EXPECT_GT(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_GT(qAlpha(image.pixel(62, 46)), 0);
}

TEST_F(PictureTest, MissingPictureDrawsNothing)
{
    EXPECT_FALSE(Picture::exists(1));
    const QImage image = Picture::render(1, QSize(8, 8));
    EXPECT_EQ(qAlpha(image.pixel(4, 4)), 0);
    QImage target(8, 8, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    EXPECT_FALSE(Picture::play(painter, 1, QRectF(0, 0, 8, 8)));
}

} // namespace
