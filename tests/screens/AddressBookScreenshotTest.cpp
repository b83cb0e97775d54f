// Pictures of the address book's screens at 1024 x 768 and 1920 x 1080, kept in the build's
// artefacts folder for anyone to look at: the index with a family in long form and individuals,
// an individual's page in the birthday section, a family's page with its members in the address and the holidays
// sections, the people picker of the note page.

#include "BookIds.h"
#include "CAddressBookPages.h"
#include "CBookEditDlg.h"
#include "CBookIndexDlg.h"
#include "CDisplay.h"
#include "CHolidayListBox.h"
#include "CScreens.h"
#include "CSelectPeopleDlg.h"
#include "CSharedFonts.h"
#include "CalendarModel.h"
#include "ScreenTestApp.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace e = ids::book::edit;

namespace {

// Creates the artefacts folder on every call, so the first save of a run works in a fresh build
// tree. Then returns the file's path inside that folder.
QString artefact(const QString& name)
{
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    return QStringLiteral(ALMANORA_ARTEFACTS_DIR "/") + name;
}

// Adds an individual page for one person and gives that page a two-line street, so the pictures
// show how the CRLF break is drawn. The phone goes on both the page address and the person. The
// birthday is 8 March 1970, because toJulian takes month, day, year.
CPerson& person(CDataModel& model, const std::string& first, const std::string& last, const std::string& phone)
{
    CPerson& added = *CAddressBookPages(model).addIndividual();
    added.firstName = first;
    added.lastName = last;
    CFamily& page = *model.households.lookup(added.familyId);
    // The page is named only after both names are set on the person.
    CAddressBookPages::nameIndividualPage(page, added);
    page.address.street = "12 Birch Lane\r\nApartment 4";
    page.address.city = "Springfield";
    page.address.zip = "12345";
    page.address.phone = phone;
    added.phone = phone;
    added.birthday = static_cast<uint32_t>(toJulian(3, 8, 1970));
    return added;
}

// Builds the Smith family with three members; Cora's different last name gives the index's long
// form something to show. The phone is 27 characters (16 digits and dashes, 6 for " ext. ", 5
// digits), one over the 26-character phone column limit, so the index shows it cut. Sara's phone
// in takePictures is one digit shorter, exactly 26, and stays whole.
CFamily& family(CDataModel& model)
{
    CAddressBookPages pages(model);
    CFamily& smiths = *pages.addFamily();
    smiths.name = "Smith";
    smiths.address.street = "4 Oak Road";
    smiths.address.city = "Shelbyville";
    smiths.address.country = "United States of America";
    smiths.address.phone = "000-555-010-0199 ext. 00001";
    const std::pair<const char*, const char*> members[] = {{"Ann", "Smith"}, {"Bill", "Smith"}, {"Cora", "Brown"}};
    for (const auto& [first, last] : members) {
        CPerson& member = *pages.addMember(smiths);
        member.firstName = first;
        member.lastName = last;
    }
    return smiths;
}

void takePictures(const QSize& display, const QString& suffix)
{
    // The display size is set before the shared fonts are created, because the fonts are made from
    // CDisplay::fullScreenSize().
    CDisplay::setSize(display);
    CSharedFonts::create(CDisplay::fullScreenSize());
    CalendarModel data;
    family(data.model);
    person(data.model, "Samuel", "Sanderson-Whitfield", "555-0142");
    CPerson& sara = person(data.model, "Sara", "Stone", "000-555-010-0199 ext. 0000");
    // The family is added before either individual, so it is fetched here by id 1.
    CFamily& smiths = *data.model.households.lookup(1);

    CMainDialog root(nullptr, nullptr, true, &data.context);
    // The index and pages are opened over this root while it is registered as the main screen.
    CScreens::setMainScreen(&root);
    CBookIndexDlg index(data.context, &root, {});
    index.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&index));
    // The short wait lets queued layout and paint events run before the window is grabbed.
    QTest::qWait(30);
    // Every page here starts with S (Smith, Sanderson-Whitfield, Stone), so the index opens on tab
    // 8.
    EXPECT_EQ(index.index().selectedTab(), 8);
    EXPECT_TRUE(index.grab().toImage().save(artefact("address-book-index" + suffix + ".png")));

    {
        CBookEditDlg page(data.context, &index, CBookEditDlg::Mode::Existing,
                          *data.model.households.lookup(sara.familyId), &sara);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // The section is switched with a real click and checked before the grab, so a missed click
        // fails the test instead of saving the wrong picture.
        QTest::mouseClick(page.control(e::kBirthdaySection), Qt::LeftButton);
        QTest::qWait(30);
        EXPECT_EQ(page.section(), CBookEditDlg::Section::Birthday);
        EXPECT_TRUE(page.grab().toImage().save(artefact("address-book-individual-birthday" + suffix + ".png")));
        page.hide();
    }
    {
        CBookEditDlg page(data.context, &index, CBookEditDlg::Mode::Existing, smiths, nullptr);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        EXPECT_TRUE(page.grab().toImage().save(artefact("address-book-family-address" + suffix + ".png")));
        QTest::mouseClick(page.control(e::kHolidaysSection), Qt::LeftButton);
        auto& holidays = *page.controlAs<CHolidayListBox>(e::kHolidays);
        // Clicks rows 1 and 3 of the holiday list at the vertical centre of each row, one
        // row-height to the right of the remind column's x, so the picture shows those rows after
        // the click.
        for (const int row : {1, 3}) {
            const QRect line = holidays.visualItemRect(holidays.item(row));
            QTest::mouseClick(holidays.viewport(), Qt::LeftButton, {},
                              QPoint(holidays.remindColumn() + line.height(), line.center().y()));
        }
        QTest::qWait(30);
        EXPECT_TRUE(page.grab().toImage().save(artefact("address-book-family" + suffix + ".png")));
        page.hide();
    }
    {
        CReminder note;
        // Sara is already named on the note, so the picker opens with one person chosen.
        note.people.add(sara.id);
        CSelectPeopleDlg picker(data.context, &index, note);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        QTest::qWait(30);
        EXPECT_TRUE(picker.grab().toImage().save(artefact("people-picker" + suffix + ".png")));
        picker.hide();
    }
    index.hide();
    // Cleared before root goes out of scope at the end of the function, so CScreens is not left
    // holding a pointer to a destroyed dialog when the next size runs.
    CScreens::setMainScreen(nullptr);
}

} // namespace

TEST(AddressBookScreenshots, IndexAndPagesAtTwoDisplaySizes)
{
    screenTestApp();
    // The 1920 x 1080 pictures get a size suffix; the 1024 x 768 run saves under the plain names.
    takePictures(QSize(1920, 1080), "-1920x1080");
    takePictures(QSize(1024, 768), "");
}
