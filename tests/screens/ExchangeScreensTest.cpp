// The import's windows: the mapping of the columns driven with its buttons, the two questions'
// answers, the progress window's Cancel, and pictures of the mapping and the duplicate question
// at 1024 x 768 kept in the build's artefacts folder.

#include "CAddressBookImport.h"
#include "CDataModel.h"
#include "CEvent.h"
#include "CExchangeFileDialog.h"
#include "CExchangeMessages.h"
#include "CExchangeQuestionDlg.h"
#include "CHelpTable.h"
#include "CHelpWindow.h"
#include "CImportProgressDlg.h"
#include "CMapColumnsDlg.h"
#include "COwnerDrawListBox.h"
#include "CScreenImportQuestions.h"
#include "ColumnMatcher.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "Dates.h"
#include "ExchangeIds.h"
#include "ExchangeTemplates.h"
#include "IndividualEntry.h"
#include "ScreenTestApp.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace x = ids::exchange;

class CExchangeMessagesStub : public CExchangeMessages {
public:
    void show(int, std::string_view) override { }
};

void click(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    QTest::qWait(10);
}

// Clicks the line of list that reads text.
void pick(COwnerDrawListBox* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->scrollToItem(found.constFirst());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.constFirst()).center());
}

QStringList linesOf(const COwnerDrawListBox* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

QString sampleShown(const CMapColumnsDlg& dialog)
{
    return qobject_cast<QLabel*>(dialog.control(x::kSampleText))->text();
}

const std::string kHelpFolder = ALMANORA_HELP_FOLDER "/";

// The help window shows that file of the help folder, found and at its top.
void expectHelpShown(const char* file)
{
    CHelpWindow* help = CHelpWindow::current();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->helpFile().toStdString(), kHelpFolder + file);
    EXPECT_EQ(help->contextId(), CHelpTable::kContentsContext);
    EXPECT_TRUE(help->browser()->toPlainText().contains("Almanora")) << file;
    help->close();
}

QString artefact(const char* name)
{
    QDir().mkpath(QStringLiteral(ALMANORA_ARTEFACTS_DIR));
    return QStringLiteral(ALMANORA_ARTEFACTS_DIR "/%1").arg(QLatin1String(name));
}

// Every text of the window's labels and buttons fits the control it stands in, and every control
// lies inside the window; a wrapped text fits its height.
void expectTextsFit(const CMainDialog& dialog)
{
    for (const ControlTemplate& control : dialog.dialogTemplate()->controls) {
        const QWidget* widget = dialog.control(control.id);
        EXPECT_TRUE(dialog.rect().contains(widget->geometry())) << control.id;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const QString text = label != nullptr ? label->text() : button != nullptr ? button->text() : QString();
        if (text.isEmpty()) continue;
        if (label != nullptr && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(widget->width()), widget->height())
                << control.id << ": " << text.toStdString();
            continue;
        }
        // A check box's caption stands after its square mark.
        const int mark = dynamic_cast<const CheckMark*>(widget) != nullptr ? widget->height() : 0;
        EXPECT_LE(mark + widget->fontMetrics().horizontalAdvance(text), widget->width())
            << control.id << ": " << text.toStdString();
    }
}

// Every line of the list shows whole.
void expectLinesFit(const COwnerDrawListBox* list)
{
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        EXPECT_LE(list->textOffset() + list->fontMetrics().horizontalAdvance(text), list->viewport()->width())
            << text.toStdString();
    }
}

} // namespace

// A data line: ">>" gives the picked label to the column shown, which leaves the list; the empty
// column is skipped by itself; Undo takes back the last label, Restart all of them; a column
// picked on the right takes the label instead; the ticked box sets the reminders on OK.
TEST(MapColumnsDlg, AssignUndoRestartAndReminders)
{
    screenTestApp();
    CColumnMapping mapping({"Smith", "John", "", "555-1234"}, ColumnProposal{});
    ImportOptions options;
    CMapColumnsDlg dialog(mapping, options);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    COwnerDrawListBox* labels = dialog.labelList();
    COwnerDrawListBox* columns = dialog.assignmentList();
    EXPECT_EQ(sampleShown(dialog), "Smith");
    EXPECT_EQ(linesOf(columns), QStringList({"(Smith)", "(John)", "Empty data field skipped", "(555-1234)"}));

    pick(labels, "Last Name");
    click(dialog.control(x::kAssignButton));
    pick(labels, "First Name");
    click(dialog.control(x::kAssignButton));
    EXPECT_EQ(linesOf(columns),
              QStringList({"Last Name (Smith)", "First Name (John)", "Empty data field skipped", "(555-1234)"}));
    EXPECT_EQ(sampleShown(dialog), "555-1234");
    EXPECT_FALSE(linesOf(labels).contains("First Name"));
    EXPECT_TRUE(linesOf(labels).contains("NONE OF THE ABOVE"));

    click(dialog.control(x::kUndoButton));
    EXPECT_EQ(sampleShown(dialog), "John");
    EXPECT_TRUE(linesOf(labels).contains("First Name"));
    EXPECT_EQ(mapping.assignment(0), ImportField::LastName);

    click(dialog.control(x::kRestartButton));
    EXPECT_EQ(sampleShown(dialog), "Smith");
    EXPECT_EQ(mapping.assignment(0), std::nullopt);

    pick(labels, "Phone #");
    click(dialog.control(x::kAssignButton));
    pick(columns, "Phone # (Smith)");
    pick(labels, "Last Name");
    click(dialog.control(x::kAssignButton));
    EXPECT_EQ(mapping.assignment(0), ImportField::LastName);

    click(dialog.control(x::kRemindCheckBox));
    click(dialog.control(ids::kOk));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(options.reminderDays, CMapColumnsDlg::kDefaultReminderDays);
    EXPECT_EQ(mapping.mapping()[0], ImportField::LastName);
}

// Each of the five buttons of the duplicate question gives its own answer; Escape cancels.
TEST(ImportQuestions, TheDuplicateQuestionsFiveAnswers)
{
    screenTestApp();
    CScreenImportQuestions questions("/");
    const std::pair<int, DuplicateAnswer> cases[] = {
        {ids::kYes, DuplicateAnswer::Yes},       {x::kYesAllButton, DuplicateAnswer::YesAll},
        {ids::kNo, DuplicateAnswer::No},         {x::kNoAllButton, DuplicateAnswer::NoAll},
        {ids::kCancel, DuplicateAnswer::Cancel}, {0, DuplicateAnswer::Cancel},
    };
    for (const auto& [button, expected] : cases) {
        DuplicateAnswer answer = DuplicateAnswer::Yes;
        EXPECT_TRUE(useModal<CExchangeQuestionDlg>([&] { answer = questions.askDuplicate("Ann", "Lee"); },
                                                   [&](CExchangeQuestionDlg& question) {
                                                       const auto* message =
                                                           qobject_cast<QLabel*>(question.control(x::kQuestionMessage));
                                                       EXPECT_EQ(message->text(),
                                                                 "'Ann Lee' already exists, enter this person anyway?");
                                                       if (button == 0)
                                                           QTest::keyClick(&question, Qt::Key_Escape);
                                                       else
                                                           click(question.control(button));
                                                   }));
        EXPECT_EQ(answer, expected) << button;
    }
}

// Label, Data and Cancel answer the label question; Help opens the import's help and leaves the
// question open.
TEST(ImportQuestions, TheLabelQuestionsAnswers)
{
    screenTestApp();
    CScreenImportQuestions questions(kHelpFolder);
    const std::pair<int, FirstLineAnswer> cases[] = {
        {x::kLabelButton, FirstLineAnswer::Label},
        {x::kDataButton, FirstLineAnswer::Data},
        {ids::kCancel, FirstLineAnswer::Cancel},
    };
    for (const auto& [button, expected] : cases) {
        FirstLineAnswer answer = FirstLineAnswer::Cancel;
        EXPECT_TRUE(useModal<CExchangeQuestionDlg>([&] { answer = questions.askFirstLine("Smith, John", false); },
                                                   [&](CExchangeQuestionDlg& question) {
                                                       click(question.control(ids::kHelpButton));
                                                       expectHelpShown("plnrimp.hlp");
                                                       EXPECT_TRUE(question.isVisible());
                                                       question.activateWindow();
                                                       click(question.control(button));
                                                   }));
        EXPECT_EQ(answer, expected) << button;
    }
}

// The file windows: their titles, filters, the name offered for the export, and Help on each.
TEST(ExchangeFileDialog, TitlesFiltersAndHelp)
{
    screenTestApp();
    using Purpose = CExchangeFileDialog::Purpose;
    const struct {
        Purpose purpose;
        const char* title;
        const char* helpFile;
        QFileDialog::AcceptMode mode;
    } cases[] = {
        {Purpose::Import, "File Import", "plnrimp.hlp", QFileDialog::AcceptOpen},
        {Purpose::Export, "File Export", "outwell.hlp", QFileDialog::AcceptSave},
    };
    for (const auto& c : cases) {
        CExchangeFileDialog dialog(c.purpose, "/tmp/", kHelpFolder);
        EXPECT_EQ(dialog.windowTitle(), c.title);
        EXPECT_EQ(dialog.acceptMode(), c.mode);
        EXPECT_EQ(dialog.nameFilters(), QStringList({"Comma Separated (*.csv)", "All Files (*)"}));
        EXPECT_EQ(dialog.directory().absolutePath(), "/tmp");
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        click(buttons->button(QDialogButtonBox::Help));
        expectHelpShown(c.helpFile);
        dialog.reject();
    }
    CExchangeFileDialog exportDialog(Purpose::Export, "/tmp/", kHelpFolder);
    EXPECT_TRUE(exportDialog.selectedFiles().value(0).endsWith("/planner.csv"));
}

namespace {

// Answers the import's windows as they come up: Label, the mapping as matched with reminders
// ticked, No All to the first duplicate. Counts the duplicate questions.
struct ScreenAnswers {
    int duplicatesAsked = 0;

    void answerNext()
    {
        // A window just up drops the clicks made while it was built.
        if (CScreens::discardInput()) return;
        QWidget* modal = QApplication::activeModalWidget();
        auto* question = qobject_cast<CExchangeQuestionDlg*>(modal);
        auto* mapping = qobject_cast<CMapColumnsDlg*>(modal);
        if (question != nullptr && question->isVisible()) {
            const bool duplicate = question->dialogTemplate()->id == x::kDuplicateTemplate;
            duplicatesAsked += duplicate ? 1 : 0;
            click(question->control(duplicate ? x::kNoAllButton : x::kLabelButton));
        } else if (mapping != nullptr && mapping->isVisible()) {
            click(mapping->control(x::kRemindCheckBox));
            click(mapping->control(ids::kOk));
        }
    }
};

} // namespace

// A whole import answered at the screen: the header is a label line, its columns map themselves,
// No All keeps every later duplicate out without asking again, and the birthday of the one new
// person is entered with its reminder.
TEST(ImportQuestions, AWholeImportAnsweredAtTheScreen)
{
    screenTestApp();
    CDataModel model;
    for (const char* first : {"Ann", "Bob"})
        addIndividual(model.people, model.households, std::make_unique<CPerson>(first, "Lee", "", "", 0, 0, 0),
                      CAddress{});
    ScreenAnswers answers;
    QTimer responder;
    QObject::connect(&responder, &QTimer::timeout, [&answers] { answers.answerNext(); });
    responder.start(30);
    CScreenImportQuestions questions("/");
    CExchangeMessagesStub messages;
    CAddressBookImport import(model, questions, messages);
    EXPECT_EQ(import.run("First Name,Last Name,Birthday\r\nAnn,Lee,\r\nBob,Lee,\r\nCleo,Diaz,1990-05-17\r\n",
                         "people.csv", 2026),
              ImportOutcome::Imported);
    responder.stop();
    EXPECT_EQ(answers.duplicatesAsked, 1);
    EXPECT_EQ(import.summary().taken, 1u);
    EXPECT_EQ(import.summary().skipped, 2u);
    ASSERT_EQ(model.people.entries().size(), 3u);
    const CPerson* cleo = model.people.entries().rbegin()->second;
    EXPECT_EQ(cleo->firstName, "Cleo");
    EXPECT_EQ(cleo->birthday, static_cast<uint32_t>(toJulian(5, 17, 1990)));
    bool reminded = false;
    for (const auto& [id, note] : model.notes.entries())
        reminded = reminded || (note->eventId == CEvent::kBirthdayId && note->remind != 0);
    EXPECT_TRUE(reminded);
}

// The progress window's Cancel stops the import at its next report.
TEST(ImportQuestions, TheProgressWindowsCancelStopsTheImport)
{
    screenTestApp();
    CImportProgressDlg progress;
    EXPECT_TRUE(progress.showProgress(10, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    EXPECT_EQ(progress.bar()->value(), 100);
    click(progress.control(ids::kCancel));
    EXPECT_FALSE(progress.showProgress(20, 100));
}

TEST(Screenshots, MappingAndDuplicateQuestionAt1024x768)
{
    screenTestApp();
    const std::vector<std::string> header{
        "First Name",       "Middle Name",     "Last Name",          "Nickname",         "Birthday",        "Notes",
        "E-mail 1 - Value", "Phone 1 - Value", "Address 1 - Street", "Address 1 - City", "Favourite Colour"};
    CColumnMapping mapping(header, matchColumns(header));
    ImportOptions options;
    CMapColumnsDlg dialog(mapping, options);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    expectTextsFit(dialog);
    expectLinesFit(dialog.labelList());
    expectLinesFit(dialog.assignmentList());
    EXPECT_TRUE(dialog.grab().toImage().save(artefact("import-mapping.png")));

    CExchangeQuestionDlg question(duplicateQuestionTemplate(),
                                  "'Maximiliana Wolkenstein-Trostburg' already exists, enter this person anyway?");
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    QTest::qWait(50);
    expectTextsFit(question);
    EXPECT_TRUE(question.grab().toImage().save(artefact("import-duplicate.png")));
}
