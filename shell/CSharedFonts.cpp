/*
 * Builds the twelve shared fonts from a fixed table of face, height fraction, weight and two
 * adjustment flags, sizes them from the full-screen height, and keeps them in a function-local
 * array that font fills on first use. The decorative and text fonts are sized instead from the
 * 480-line design grid and the display height. Every font goes through make, which falls back to
 * Arial for a missing face and turns a " BOLD" face name into a bold weight of the base family.
 */
#include "CSharedFonts.h"

#include "CDisplay.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>

namespace {

struct FontSpec {
    const char* face;
    double heightFraction; // of the full-screen height
    int weight;            // 0: don't care
    bool lessOnePixel;
    bool ratioAdjusted; // shrunk on displays narrower than 4:3
};

// Row i is font number i + 1; the trailing comments give each row's number and use.
constexpr std::array<FontSpec, CSharedFonts::kCount> kSpecs{{
    {"Garrison Sans BOLD", 0.0333, 400, false, true},   // 1: titles
    {"Garrison Sans", 0.0333, 400, false, true},        // 2
    {"Garrison Sans", 0.0375, 400, false, true},        // 3
    {"Garrison Sans", 0.026042, 0, false, true},        // 4: the three standard buttons
    {"Symphony", 0.025, 400, true, true},               // 5: the hint line
    {"Garrison Sans", 0.029167, 400, false, false},     // 6
    {"Garrison Sans BOLD", 0.03125, 400, false, false}, // 7
    {"Garrison Sans", 0.027083, 400, false, false},     // 8: list boxes
    {"Garrison Sans", 0.022917, 400, false, false},     // 9
    {"Garrison Sans", 0.029167, 400, false, false},     // 10
    {"Garrison Sans", 0.029167, 400, false, false},     // 11
    {"Garrison Sans", 0.022917, 700, false, false},     // 12
}};

// Set by create; font checks it, so the set is built once unless create is called again.
bool created = false;

const char* const kTextFace = "Garrison Sans";

// A character height on the 480-line design grid -> pixels on the display.
int displayPixels(int designHeight)
{
    // Integer arithmetic rounds down: on a 768-line display a design height of 20 gives 768 * 20 /
    // 480 = 32 pixels.
    return CDisplay::size().height() * designHeight / 480;
}

} // namespace

std::array<QFont, CSharedFonts::kCount>& CSharedFonts::fonts()
{
    static std::array<QFont, kCount> set;
    return set;
}

int CSharedFonts::pixelHeight(int number, QSize fullScreenSize)
{
    // Expects number 1 to kCount, as it indexes the table directly.
    const FontSpec& spec = kSpecs[static_cast<size_t>(number - 1)];
    const double h = fullScreenSize.height();
    const double r = fullScreenSize.width() / h;
    // Truncates toward zero, e.g. font 5 at 1280 x 1024: 1024 * 0.025 = 25.6 gives 25, minus one
    // gives 24, and since 1.25 is below 4/3, 24 * 0.75 * 1.25 = 22.5 gives 22; at 1024 x 768 the
    // ratio equals 4/3, so no shrink applies.
    int height = static_cast<int>(h * spec.heightFraction);
    if (spec.lessOnePixel) {
        height -= 1;
    }
    if (spec.ratioAdjusted && r < 4.0 / 3.0) {
        height = static_cast<int>(height * 0.75 * r);
    }
    // Never below one pixel, however small the screen.
    return std::max(height, 1);
}

void CSharedFonts::create(QSize fullScreenSize)
{
    for (int number = 1; number <= kCount; ++number) {
        const FontSpec& spec = kSpecs[static_cast<size_t>(number - 1)];
        // Overwrites any fonts from an earlier create.
        fonts()[static_cast<size_t>(number - 1)] =
            make(QString::fromLatin1(spec.face), pixelHeight(number, fullScreenSize), spec.weight);
    }
    created = true;
}

const QFont& CSharedFonts::font(int number)
{
    if (!created) {
        // On the first request the set is built for the current full-screen size, before the range
        // check.
        create(CDisplay::fullScreenSize());
    }
    // An out-of-range number gets a default QFont instead of indexing outside the array.
    if (number < 1 || number > kCount) {
        static const QFont fallback;
        return fallback;
    }
    return fonts()[static_cast<size_t>(number - 1)];
}

QString CSharedFonts::installedFace(const QString& wanted)
{
    // The "BOLD" faces are families of their own on the original systems; here a bold style of
    // the family serves as well.
    QString family = wanted;
    // " BOLD" is stripped only for the lookup; the full wanted name is returned so that make still
    // sees it.
    if (family.endsWith(QLatin1String(" BOLD"))) {
        family.chop(5);
    }
    if (QFontDatabase::hasFamily(family)) {
        return wanted;
    }
    // The fallback carries no " BOLD", so a missing bold face ends up with only the weight passed
    // to make.
    return QStringLiteral("Arial");
}

QFont CSharedFonts::decorative(int designHeight)
{
    const int pixelHeight = displayPixels(designHeight);
    // The first of the three faces that is installed wins, in this order.
    for (const char* face : {"Jewels", "Z003", "URW Chancery L"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(face))) {
            return make(QString::fromLatin1(face), pixelHeight, kNormal);
        }
    }
    return make(QStringLiteral("Arial"), pixelHeight, kNormal);
}

QFont CSharedFonts::text(int designHeight, int weight)
{
    return textOfPixels(displayPixels(designHeight), weight);
}

QFont CSharedFonts::textOfPixels(int pixelHeight, int weight)
{
    return make(QString::fromLatin1(kTextFace), pixelHeight, weight);
}

QFont CSharedFonts::make(const QString& face, int pixelHeight, int weight)
{
    const QString installed = installedFace(face);
    QString family = installed;
    bool boldFace = false;
    // A " BOLD" name becomes its base family with a bold weight, which overrides the weight
    // argument.
    if (family.endsWith(QLatin1String(" BOLD"))) {
        family.chop(5);
        boldFace = true;
    }
    QFont font(family);
    font.setPixelSize(std::max(pixelHeight, 1));
    font.setStyleStrategy(QFont::PreferQuality);
    if (boldFace) {
        font.setWeight(QFont::Bold);
    } else if (weight > 0) {
        // Zero or a negative weight leaves the font at Qt's default weight.
        font.setWeight(static_cast<QFont::Weight>(weight));
    }
    return font;
}
