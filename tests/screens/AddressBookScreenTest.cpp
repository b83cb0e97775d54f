// The address book through its screens: the index opened from the month calendar, the page
// editor for individuals and families, and what the calendar and the data file show afterwards.

#include "BookIds.h"
#include "CAddressBookPages.h"
#include "CBookEditDlg.h"
#include "CBookIndexDlg.h"
#include "CCalendarDlg.h"
#include "CGetPersonDlg.h"
#include "CHolidayListBox.h"
#include "CMyEdit.h"
#include "CNoteDlg.h"
#include "CNoteListBox.h"
#include "CPersonListBox.h"
#include "CScreens.h"
#include "CSelectPeopleDlg.h"
#include "CalendarIds.h"
#include "CalendarModel.h"
#include "ControlContent.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "NoteIds.h"
#include "ScreenTestApp.h"
#include "tests/support/FixedToday.h"

#include <QTest>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace e = ids::book::edit;
namespace x = ids::book::index;

namespace {

class AddressBookScreenTest : public ::testing::Test {
protected:
    // Each test starts with no messages recorded and today at 3 March 2005. The expected ages
    // (35th birthday, 25th anniversary) and the 3 March reminder depend on that date.
    void SetUp() override
    {
        screenTestApp();
        answerMessages();
        shownMessages().clear();
        fixedDay.moveTo(toJulian(3, 3, 2005));
    }

    void TearDown() override
    {
        // Modals close first, then the calendar is destroyed. The main-screen pointer is then
        // cleared so the next test cannot reach the destroyed dialog.
        closeModals();
        calendar.reset();
        CScreens::setMainScreen(nullptr);
    }

    CCalendarDlg& openCalendar()
    {
        calendar = std::make_unique<CCalendarDlg>(data.context);
        // The calendar is made the main screen before it is shown.
        CScreens::setMainScreen(calendar.get());
        calendar->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
        // The short wait lets events queued by showing the window run before the test clicks.
        QTest::qWait(20);
        return *calendar;
    }

    static void click(CMainDialog& screen, int id)
    {
        QWidget* button = screen.control(id);
        // The ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // Each click is followed by a short wait so queued events run before the next step.
        QTest::qWait(5);
    }

    static void clickTimes(CMainDialog& screen, int id, int times)
    {
        for (int i = 0; i < times; ++i) click(screen, id);
    }

    static void type(CMainDialog& screen, int id, const QString& text)
    {
        auto* edit = screen.controlAs<CMyEdit>(id);
        edit->setFocus();
        // Selecting all first makes the typed text replace what the field held.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Runs use on the index opened by the calendar's ADDRESS BOOK button.
    void withIndex(const std::function<void(CBookIndexDlg&)>& use)
    {
        // An open calendar is reused, so a test can open the index several times from the same
        // month screen.
        CCalendarDlg& month = calendar ? *calendar : openCalendar();
        EXPECT_TRUE(useModal<CBookIndexDlg>([&] { click(month, ids::month::kAddressBook); }, use));
    }

    // Runs use on the page editor opened by clicking button (or line) on the index.
    static void withEditor(CBookIndexDlg& index, const std::function<void()>& open,
                           const std::function<void(CBookEditDlg&)>& use)
    {
        // open must make the page editor appear. use runs on it while it is shown as a modal.
        EXPECT_TRUE(useModal<CBookEditDlg>(open, use));
        QTest::qWait(10);
        (void)index;
    }

    static void clickRow(CMainDialog& screen, int listId, int row)
    {
        auto* list = screen.controlAs<CPersonListBox>(listId);
        // Clicking a hidden list would do nothing, so the row click insists the list is visible.
        ASSERT_TRUE(list->isVisible()) << listId;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QTest::qWait(5);
    }

    static void clickLine(CBookIndexDlg& index, int line)
    {
        // Clicks on the index dialog itself at the line's rectangle, not on a child control.
        QTest::mouseClick(&index, Qt::LeftButton, {}, index.lineRect(line).center());
    }

    // A page of the book made without the screens.
    CFamily& individual(const std::string& first, const std::string& last)
    {
        // addIndividual creates the page along with the person, and the person's familyId names
        // that page.
        CPerson* person = CAddressBookPages(data.model).addIndividual();
        person->firstName = first;
        person->lastName = last;
        CFamily& page = *data.model.households.lookup(person->familyId);
        // The page is named only after the names are set, so its name follows them.
        CAddressBookPages::nameIndividualPage(page, *person);
        return page;
    }

    size_t notesNaming(uint16_t personId) const
    {
        size_t count = 0;
        for (const auto& [id, note] : data.model.notes.entries()) {
            // A note that names the person twice counts twice.
            for (const uint16_t named : note->people) count += named == personId ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> detailsOf(int day)
    {
        // Needs an open calendar. The click selects the day, and the details list then holds that
        // day's rows.
        QTest::mouseClick(calendar.get(), Qt::LeftButton, {}, calendar->grid().DayRect(day).center());
        QTest::qWait(10);
        auto* list = calendar->controlAs<CNoteListBox>(ids::month::kDetailsList);
        std::vector<std::string> rows;
        for (int row = 0; row < list->count(); ++row) rows.push_back(list->item(row)->text().toStdString());
        return rows;
    }

    FixedToday fixedDay;
    CalendarModel data;
    // Declared after data, so it is destroyed before the model it was built on.
    std::unique_ptr<CCalendarDlg> calendar;
};

bool contains(const std::vector<std::string>& rows, const std::string& text)
{
    return std::find(rows.begin(), rows.end(), text) != rows.end();
}

} // namespace

// A friend entered through ADD INDIVIDUAL with a birthday on 8 March 1970 and a 5-day reminder
// is on the month grid at once, among the reminders five days before, and in the saved file.
TEST_F(AddressBookScreenTest, AnIndividualsBirthdayReachesTheCalendarAndTheDataFile)
{
    withIndex([&](CBookIndexDlg& index) {
        withEditor(
            index, [&] { click(index, x::kAddIndividual); },
            [&](CBookEditDlg& page) {
                // Fields are filled through the screen as a user would, so the page editor stores
                // them.
                type(page, e::kFirstName, "Jane");
                type(page, e::kLastName, "Doe");
                type(page, e::kPhone, "555-0101");
                type(page, e::kEmail, "jane@example.org");
                type(page, e::kStreet1, "1 Elm St");
                type(page, e::kCity, "Springfield");
                click(page, e::kBirthdaySection);
                EXPECT_EQ(page.section(), CBookEditDlg::Section::Birthday);
                click(page, e::kEnterDate);
                click(page, e::kYearKnown);
                clickTimes(page, e::kMonthBack, 3);
                clickTimes(page, e::kDayBack, 7);
                type(page, e::kYear, "1970");
                click(page, e::kRemind);
                // The saved note is expected to hold 5 days' notice after these two steps down.
                clickTimes(page, e::kNoticeDown, 2);
                click(page, ids::kOk);
            });
        EXPECT_EQ(index.index().selectedTab(), 1);
        ASSERT_EQ(index.index().tabPages().size(), 1u);
        EXPECT_EQ(index.lineName(*data.model.households.lookup(index.index().pageOnLine(0))), "Doe, Jane");
        click(index, ids::kOk);
    });
    // No message may appear anywhere in the entry.
    EXPECT_TRUE(shownMessages().empty());
    const CPerson* jane = data.model.people.findByName("Jane", "Doe");
    ASSERT_NE(jane, nullptr);
    EXPECT_EQ(jane->birthday, static_cast<uint32_t>(toJulian(3, 8, 1970)));
    EXPECT_EQ(jane->email, "jane@example.org");
    EXPECT_TRUE(contains(detailsOf(8), "Jane Doe - 35th Birthday")) << "the grid shows the birthday";
    // 3 March is today and five days before 8 March, so the reminder shows in that day's details.
    const std::vector<std::string> threeMarch = detailsOf(3);
    EXPECT_TRUE(std::any_of(threeMarch.begin(), threeMarch.end(), [](const std::string& row) {
        return row.find("Jane Doe") != std::string::npos;
    })) << "the reminder falls due five days before";

    // savedModel reads the data back, so these checks cover what was written, not just the live
    // model.
    const std::unique_ptr<CDataModel> saved = data.savedModel();
    const CPerson* stored = saved->people.findByName("Jane", "Doe");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->birthday, jane->birthday);
    EXPECT_EQ(saved->households.lookup(stored->familyId)->address.city, "Springfield");
    bool reminderStored = false;
    // If several birthday notes match, the last one decides.
    for (const auto& [id, note] : saved->notes.entries()) {
        if (note->eventId == CEvent::kBirthdayId && note->people.size() == 1 && note->people[0] == stored->id) {
            reminderStored = note->remind == 1 && note->noticeDays == 5;
        }
    }
    EXPECT_TRUE(reminderStored);
}

// A family of three through ADD FAMILY and ADD MEMBER; one member then moves out to a page of
// her own, and both pages show on their tabs.
TEST_F(AddressBookScreenTest, AFamilyOfThreeAndAMemberMovedOutToAnIndividualPage)
{
    // Yes answers the single message this test expects.
    answerMessages({MessageResult::kYes});
    withIndex([&](CBookIndexDlg& index) {
        withEditor(
            index, [&] { click(index, x::kAddFamily); },
            [&](CBookEditDlg& page) {
                EXPECT_EQ(page.view(), CBookEditDlg::View::Family);
                type(page, e::kFamilyName, "Smith");
                type(page, e::kStreet1, "4 Oak Rd");
                for (const char* first : {"Ann", "Bill", "Cora"}) {
                    // Each ADD MEMBER switches the editor to the new member, so the last name and
                    // the move below apply to Cora, the third.
                    click(page, e::kAddMember);
                    EXPECT_EQ(page.view(), CBookEditDlg::View::Member);
                    type(page, e::kFirstName, first);
                }
                type(page, e::kLastName, "Brown");
                click(page, e::kChangeToIndividual);
                // After the move the editor is back on the family view.
                EXPECT_EQ(page.view(), CBookEditDlg::View::Family);
                click(page, ids::kOk);
            });
        EXPECT_EQ(index.index().selectedTab(), 8);
        const CFamily* smith = data.model.households.lookup(index.index().pageOnLine(0));
        ASSERT_NE(smith, nullptr);
        // The family's line lists only the members left.
        EXPECT_EQ(index.lineName(*smith), "Smith - Ann, Bill");
        click(index, ids::book::kFirstTab);
        ASSERT_EQ(index.index().tabPages().size(), 1u);
        EXPECT_EQ(data.model.households.lookup(index.index().pageOnLine(0))->name, "Brown, Cora");
        click(index, ids::kOk);
    });
    const CPerson* cora = data.model.people.findByName("Cora", "Brown");
    ASSERT_NE(cora, nullptr);
    const CFamily& own = *data.model.households.lookup(cora->familyId);
    EXPECT_FALSE(own.isRealFamily());
    // Cora's own page took the family's street.
    EXPECT_EQ(own.address.street, "4 Oak Rd");
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0].stringId, 5415);
    EXPECT_EQ(data.savedModel()->households.size(), 2u);
}

// Fifteen pages fill a tab without a down arrow; the sixteenth brings the arrow and its own
// screen, and a click on its line opens it.
TEST_F(AddressBookScreenTest, TheTabWalkShowsFifteenLinesAScreenAndOpensTheLineClicked)
{
    for (const int pages : {15, 16}) {
        // Every page is removed so each round starts from an empty book.
        for (const uint16_t id : data.model.households.ids()) CAddressBookPages(data.model).removePage(id);
        // All last names start the same way and sort by number, so Cole25 is the sixteenth and
        // last page.
        for (int i = 0; i < pages; ++i) individual("C" + std::to_string(i), "Cole" + std::to_string(10 + i));
        withIndex([&](CBookIndexDlg& index) {
            EXPECT_EQ(index.index().selectedTab(), 1);
            EXPECT_FALSE(index.control(x::kUp)->isVisible());
            EXPECT_EQ(index.control(x::kDown)->isVisible(), pages == 16);
            if (pages == 16) {
                click(index, x::kDown);
                EXPECT_TRUE(index.control(x::kUp)->isVisible());
                EXPECT_EQ(index.index().pageOnLine(1), kNoId);
                withEditor(
                    index, [&] { clickLine(index, 0); },
                    [&](CBookEditDlg& page) {
                        EXPECT_EQ(page.controlAs<CMyEdit>(e::kLastName)->text(), "Cole25");
                        click(page, ids::kCancel);
                    });
            }
            // A tab with none of the pages shows an empty list.
            click(index, ids::book::kFirstTab + 11);
            EXPECT_TRUE(index.index().tabPages().empty());
            click(index, ids::kOk);
        });
    }
}

// Deleting a person asks (message 5200, it has a reminder) and takes its notes with it; a new
// page left nameless with Cancel leaves nothing behind.
TEST_F(AddressBookScreenTest, DeletingAPersonRemovesItsRemindersAndANamelessNewPageVanishes)
{
    CFamily& page = individual("Bob", "Lee");
    const uint16_t bob = page.firstRealMemberId();
    // A birthday and a birthday note give Bob a reminder, so deleting him asks first.
    data.model.people.lookup(bob)->birthday = static_cast<uint32_t>(toJulian(12, 26, 1964));
    data.birthdayNote(bob, 3);
    // Yes confirms the deletion.
    answerMessages({MessageResult::kYes});
    withIndex([&](CBookIndexDlg& index) {
        withEditor(
            index, [&] { clickLine(index, 0); }, [&](CBookEditDlg& editor) { click(editor, e::kDelete); });
        EXPECT_TRUE(index.index().tabPages().empty());
        // Counts taken after the deletion. The two cancelled nameless pages must leave them
        // unchanged.
        const size_t pages = data.model.households.size();
        const size_t people = data.model.people.size();
        withEditor(
            index, [&] { click(index, x::kAddIndividual); },
            [&](CBookEditDlg& editor) { click(editor, ids::kCancel); });
        withEditor(
            index, [&] { click(index, x::kAddFamily); }, [&](CBookEditDlg& editor) { click(editor, ids::kCancel); });
        EXPECT_EQ(data.model.households.size(), pages);
        EXPECT_EQ(data.model.people.size(), people);
        click(index, ids::kOk);
    });
    ASSERT_EQ(shownMessages().size(), 1u);
    // The message is checked by its text as well, since its string ID is 0.
    EXPECT_EQ(shownMessages()[0].stringId, 0);
    EXPECT_TRUE(shownMessages()[0].text.startsWith("Bob has reminders attached."));
    EXPECT_EQ(data.model.people.lookup(bob), nullptr);
    EXPECT_EQ(notesNaming(bob), 0u);
}

// The year check refuses 1879 with message 5441 and keeps the page open; an untouched default
// date asks 5439, and No stores no birthday.
TEST_F(AddressBookScreenTest, YearCheckAndTheUntouchedDefaultDate)
{
    // No answers the question about the untouched default date.
    answerMessages({MessageResult::kNo});
    withIndex([&](CBookIndexDlg& index) {
        withEditor(
            index, [&] { click(index, x::kAddIndividual); },
            [&](CBookEditDlg& page) {
                type(page, e::kFirstName, "Al");
                type(page, e::kLastName, "Ames");
                click(page, e::kBirthdaySection);
                click(page, e::kEnterDate);
                click(page, e::kYearKnown);
                type(page, e::kYear, "1879");
                click(page, ids::kOk);
                // A refused year keeps the editor open.
                EXPECT_TRUE(page.isVisible());
                type(page, e::kYear, "1960");
                click(page, ids::kOk);
                EXPECT_FALSE(page.isVisible());
            });
        click(index, ids::kOk);
    });
    ASSERT_EQ(shownMessages().size(), 2u);
    EXPECT_EQ(shownMessages()[0].stringId, 5441);
    EXPECT_EQ(shownMessages()[1].stringId, 5439);
    const CPerson* al = data.model.people.findByName("Al", "Ames");
    ASSERT_NE(al, nullptr);
    // No to the default-date question stores no birthday, read back as 0.
    EXPECT_EQ(al->birthday, 0u);
}

// The note page's ADDRESS BOOK opens the people picker: OK with nobody chosen says message 5236
// and stays; two lines chosen become the note's people, and its people field names them.
TEST_F(AddressBookScreenTest, ThePeoplePickerChoosesTwoPeopleForANote)
{
    individual("Ann", "Avery");
    individual("Bob", "Baker");
    individual("Cleo", "Cole");
    CCalendarDlg& month = openCalendar();
    EXPECT_TRUE(
        useModal<CNoteDlg>([&] { click(month, ids::month::kAddNote); },
                           [&](CNoteDlg& note) {
                               EXPECT_TRUE(useModal<CSelectPeopleDlg>(
                                   [&] { click(note, ids::note::kAddressBook); },
                                   [&](CSelectPeopleDlg& picker) {
                                       CPersonListBox& list = picker.list();
                                       ASSERT_EQ(list.count(), 3);
                                       // OK with nobody chosen leaves the picker open.
                                       click(picker, ids::kOk);
                                       EXPECT_TRUE(picker.isVisible());
                                       // The list order matches the order the people were added,
                                       // so rows 0 and 2 are Ann and Cleo, as the name check below
                                       // requires.
                                       for (const int row : {0, 2}) {
                                           QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                                             list.visualItemRect(list.item(row)).center());
                                       }
                                       click(picker, ids::kOk);
                                       EXPECT_FALSE(picker.isVisible());
                                   }));
                               // workingCopy is the note being edited. The note is then rejected,
                               // so nothing is stored.
                               ASSERT_EQ(note.workingCopy().people.size(), 2u);
                               const QString names = note.controlAs<CMyEdit>(ids::note::kPeople)->text();
                               EXPECT_TRUE(names.contains("Ann") && names.contains("Cleo") && !names.contains("Bob"))
                                   << names.toStdString();
                               note.reject();
                           }));
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0].stringId, 5236);
}

// A holiday kept by a person, with a reminder nine days before: a click in the row's Remind Me
// column ties it to the person, the right arrow adds days, leaving by a letter tab keeps it, and
// the calendar shows the person's line.
TEST_F(AddressBookScreenTest, AHolidayKeptByAPersonWithAReminderShowsAsThePersonsLine)
{
    const uint16_t jane = individual("Jane", "Doe").firstRealMemberId();
    withIndex([&](CBookIndexDlg& index) {
        withEditor(
            index, [&] { clickLine(index, 0); },
            [&](CBookEditDlg& page) {
                click(page, e::kHolidaysSection);
                auto& list = *page.controlAs<CHolidayListBox>(e::kHolidays);
                ASSERT_TRUE(list.isVisible());
                const QList<QListWidgetItem*> found = list.findItems("St. Patrick's Day", Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1);
                const int row = list.row(found[0]);
                list.scrollToItem(found[0]);
                QTest::qWait(10);
                const QRect line = list.visualItemRect(found[0]);
                // The click's x lies halfway between the remind and days columns, which lands
                // inside the Remind Me column.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                  QPoint((list.remindColumn() + list.daysColumn()) / 2, line.center().y()));
                EXPECT_TRUE(list.rows()[static_cast<size_t>(row)].associated);
                for (int i = 0; i < 2; ++i) {
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.moreArrow(row).center());
                }
                EXPECT_EQ(list.rows()[static_cast<size_t>(row)].noticeDays, 9);
                // Leaving by a letter tab keeps the edits and switches the index to that tab.
                click(page, ids::book::kFirstTab + 3);
            });
        EXPECT_EQ(index.index().selectedTab(), 3) << "a letter tab keeps the page and shows its own part";
        click(index, ids::kOk);
    });
    const CReminder* tied = nullptr;
    for (const auto& [id, note] : data.model.notes.entries()) {
        if ((note->kind & CReminder::kPersonHoliday) != 0 && note->people.size() == 1 && note->people[0] == jane) {
            // If several person-holiday notes name Jane, the last one is checked.
            tied = note.get();
        }
    }
    ASSERT_NE(tied, nullptr);
    EXPECT_EQ(tied->remind, 1);
    EXPECT_EQ(tied->noticeDays, 9);
    // St. Patrick's Day is on 17 March, where the person's line shows.
    EXPECT_TRUE(contains(detailsOf(17), "St. Patrick's Day (Jane Doe)"));
}

// GET EXISTING moves a chosen individual into the family, whose page then goes; a family of 25
// members refuses both ADD MEMBER and GET EXISTING with message 5270.
TEST_F(AddressBookScreenTest, GetExistingMovesAPersonInAndAFullFamilyRefusesMore)
{
    // Pages are built directly on the model, without the screens.
    CAddressBookPages pages(data.model);
    CFamily& stones = *pages.addFamily();
    stones.name = "Stone";
    pages.addMember(stones)->firstName = "Amy";
    const uint16_t rayPage = individual("Ray", "Stone").id;
    CFamily& large = *pages.addFamily();
    large.name = "Large";
    // The family is filled exactly to kMaxMembers, so the next member is refused.
    for (int i = 0; i < CAddressBookPages::kMaxMembers; ++i)
        pages.addMember(large)->firstName = "M" + std::to_string(i);

    withIndex([&](CBookIndexDlg& index) {
        click(index, ids::book::kFirstTab + 5);
        withEditor(
            index, [&] { clickLine(index, 0); },
            [&](CBookEditDlg& page) {
                click(page, e::kAddMember);
                click(page, e::kGetExisting);
                // Both refusals leave the member count unchanged.
                EXPECT_EQ(CAddressBookPages::memberCount(large), CAddressBookPages::kMaxMembers);
                click(page, ids::kOk);
            });
        click(index, ids::book::kFirstTab + 8);
        withEditor(
            index, [&] { clickLine(index, 0); },
            [&](CBookEditDlg& page) {
                // The first line of this tab must be the Stone family, not Ray's individual page.
                EXPECT_EQ(page.pageId(), stones.id);
                EXPECT_TRUE(useModal<CGetPersonDlg>([&] { click(page, e::kGetExisting); },
                                                    [&](CGetPersonDlg& picker) {
                                                        CPersonListBox& list = picker.list();
                                                        const QList<QListWidgetItem*> ray =
                                                            list.findItems("Stone, Ray", Qt::MatchExactly);
                                                        ASSERT_EQ(ray.size(), 1);
                                                        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                                                          list.visualItemRect(ray[0]).center());
                                                        click(picker, ids::kOk);
                                                    }));
                click(page, ids::kOk);
            });
        click(index, ids::kOk);
    });
    ASSERT_EQ(shownMessages().size(), 2u);
    EXPECT_EQ(shownMessages()[0].stringId, 5270);
    EXPECT_EQ(shownMessages()[1].stringId, 5270);
    // Moving Ray in removes his individual page, leaving the Stones with Amy and Ray.
    EXPECT_EQ(data.model.households.lookup(rayPage), nullptr);
    const CPerson* ray = data.model.people.findByName("Ray", "Stone");
    ASSERT_NE(ray, nullptr);
    EXPECT_EQ(ray->familyId, stones.id);
    EXPECT_EQ(CAddressBookPages::memberCount(stones), 2);
}

// Bob marks Ann, his fellow family member, in "Anniversary shared with:": the calendar shows one
// anniversary naming both, and the saved note names the two of them. An individual page has no
// such list.
TEST_F(AddressBookScreenTest, AnAnniversarySharedWithTheSpouseNamesBothOnTheCalendar)
{
    withIndex([&](CBookIndexDlg& index) {
        withEditor(
            index, [&] { click(index, x::kAddIndividual); },
            [&](CBookEditDlg& page) {
                click(page, e::kAnniversarySection);
                click(page, e::kEnterDate);
                // An individual page hides the shared-with list even in the anniversary section.
                EXPECT_FALSE(page.control(e::kSharedWith)->isVisible());
                click(page, ids::kCancel);
            });
        withEditor(
            index, [&] { click(index, x::kAddFamily); },
            [&](CBookEditDlg& page) {
                type(page, e::kFamilyName, "Smith");
                for (const char* first : {"Ann", "Bob"}) {
                    click(page, e::kAddMember);
                    type(page, e::kFirstName, first);
                }
                EXPECT_FALSE(page.control(e::kSharedWith)->isVisible()) << "the birthday section has no spouse";
                click(page, e::kAnniversarySection);
                click(page, e::kEnterDate);
                click(page, e::kYearKnown);
                clickTimes(page, e::kMonthBack, 3);
                clickTimes(page, e::kDayBack, 3);
                type(page, e::kYear, "1980");
                // Bob is the member being edited, so the list offers only Ann.
                ASSERT_EQ(page.controlAs<CPersonListBox>(e::kSharedWith)->count(), 1) << "Bob's list shows Ann";
                clickRow(page, e::kSharedWith, 0);
                click(page, ids::kOk);
            });
        click(index, ids::kOk);
    });
    EXPECT_TRUE(shownMessages().empty());
    const std::vector<std::string> twelfth = detailsOf(12);
    EXPECT_TRUE(contains(twelfth, "Bob & Ann Smith - 25th Anniversary"));
    // A shared anniversary shows as one row, not one row per spouse.
    EXPECT_EQ(std::count_if(twelfth.begin(), twelfth.end(),
                            [](const std::string& row) { return row.find("Anniversary") != std::string::npos; }),
              1);

    const std::unique_ptr<CDataModel> saved = data.savedModel();
    const CPerson* ann = saved->people.findByName("Ann", "Smith");
    const CPerson* bob = saved->people.findByName("Bob", "Smith");
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(ann->anniversary, static_cast<uint32_t>(toJulian(3, 12, 1980)));
    bool shared = false;
    for (const auto& [id, note] : saved->notes.entries()) {
        // The last anniversary note decides, and it must name Bob and then Ann.
        if (note->eventId == CEvent::kAnniversaryId) shared = note->people == CPersonIDArray{bob->id, ann->id};
    }
    EXPECT_TRUE(shared);
}

// Every label of the page editor has a hint of its own, saying what goes in the field below it.
TEST_F(AddressBookScreenTest, ThePageLabelsHaveTheirOwnHints)
{
    const struct {
        int label;
        int hint;
    } cases[] = {
        {e::kFirstNameLabel, 4271},      {e::kLastNameLabel, 4270}, {e::kFamilyNameLabel, 4218},
        {e::kPhoneLabel, 4269},          {e::kEmailLabel, 4268},    {e::kMailingNameLabel, 4267},
        {e::kAltMailingNameLabel, 4216}, {e::kStreet1Label, 4266},  {e::kStreet2Label, 4265},
        {e::kCityLabel, 4264},           {e::kStateLabel, 4263},    {e::kZipLabel, 4262},
        {e::kCountryLabel, 4261},        {e::kHolidaysLabel, 4223}, {e::kRemindMeLabel, 4222},
        {e::kNoticeLabel, 4221},         {e::kInfoLabel, 4226},     {e::kSharedWithLabel, 4225},
    };
    withIndex([&](CBookIndexDlg& index) {
        withEditor(
            index, [&] { click(index, x::kAddFamily); },
            [&](CBookEditDlg& page) {
                for (const auto& test : cases) {
                    // The cast gives nullptr for a label that is not a HintSource, which fails the
                    // case.
                    const auto* source = dynamic_cast<const HintSource*>(page.control(test.label));
                    ASSERT_NE(source, nullptr) << test.label;
                    EXPECT_EQ(source->hintId(), test.hint) << test.label;
                    // The hint ID must resolve to non-empty text.
                    EXPECT_FALSE(stringText(test.hint).isEmpty()) << test.hint;
                }
                click(page, ids::kCancel);
            });
    });
}
