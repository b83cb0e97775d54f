/*
 * Builds a non-native Qt file dialog configured for importing or exporting CSV files. choose is
 * the entry point: with automatic answers on it only writes the title line and reports nothing
 * chosen; otherwise it runs the dialog modally and returns the first selected path. The
 * constructor sets the mode, the filters and the help file, then adds a Help button to the
 * dialog's button box that opens that file.
 */
#include "CExchangeFileDialog.h"

#include "CHelpTable.h"
#include "CHelpWindow.h"
#include "CoreStrings.h"
#include "platform/MessageAutoAnswer.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {

constexpr int kImportTitle = 5408;
constexpr int kExportTitle = 5409;

// Import gives title 5408; any other purpose gives 5409.
int titleOf(CExchangeFileDialog::Purpose purpose)
{
    return purpose == CExchangeFileDialog::Purpose::Import ? kImportTitle : kExportTitle;
}

QString text(int stringId)
{
    return QString::fromUtf8(coreString(stringId));
}

} // namespace

CExchangeFileDialog::CExchangeFileDialog(Purpose purpose, const std::string& dataFolder, const std::string& helpFolder)
    : QFileDialog(nullptr, text(titleOf(purpose)), QString::fromStdString(dataFolder))
{
    // The desktop's own dialog would have no room for the Help button.
    setOption(QFileDialog::DontUseNativeDialog);
    // The CSV filter is listed first, so it is the one selected when the dialog opens.
    setNameFilters({QStringLiteral("Comma Separated (*.csv)"), QStringLiteral("All Files (*)")});
    // When saving, a typed name without an extension gets ".csv" appended.
    setDefaultSuffix(QStringLiteral("csv"));
    const bool importing = purpose == Purpose::Import;
    setAcceptMode(importing ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // ExistingFile accepts only a file that exists; AnyFile also accepts a new name.
    setFileMode(importing ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Only the export proposes a file name.
    if (!importing) selectFile(QString::fromLatin1(kDefaultFileName));
    // Plain concatenation relies on helpFolder ending in a separator.
    helpFile_ = QString::fromStdString(helpFolder) + QString::fromLatin1(importing ? kImportHelpFile : kExportHelpFile);
    addHelpButton();
}

std::optional<std::string> CExchangeFileDialog::choose(Purpose purpose, const std::string& dataFolder,
                                                       const std::string& helpFolder)
{
    if (platform::automaticAnswersOn()) {
        platform::writeMessageLine(titleOf(purpose), coreString(titleOf(purpose)));
        return std::nullopt;
    }
    CExchangeFileDialog dialog(purpose, dataFolder, helpFolder);
    // A dialog that is accepted with nothing selected also counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

void CExchangeFileDialog::addHelpButton()
{
    // Without a button box, the dialog simply has no Help button.
    auto* buttons = findChild<QDialogButtonBox*>();
    if (buttons == nullptr) return;
    buttons->addButton(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { CHelpWindow::showHelp(this, helpFile_, CHelpTable::kContentsContext); });
}
