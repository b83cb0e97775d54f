#pragma once

#include <QFileDialog>

#include <optional>
#include <string>

// The file window of the import or the export: the file dialog with the exchange's title and
// filters, starting in the data folder, with a Help button that opens the exchange's help file
// at its contents.
class CExchangeFileDialog : public QFileDialog {
    Q_OBJECT

public:
    enum class Purpose {
        Import, // "File Import": an existing file, help "plnrimp.hlp"
        Export, // "File Export": "planner.csv" offered, overwriting asked, help "outwell.hlp"
    };

    static constexpr char kImportHelpFile[] = "plnrimp.hlp";
    static constexpr char kExportHelpFile[] = "outwell.hlp";
    static constexpr char kDefaultFileName[] = "planner.csv";

    // dataFolder and helpFolder end in "/".
    CExchangeFileDialog(Purpose purpose, const std::string& dataFolder, const std::string& helpFolder);

    // The file chosen, or nothing for Cancel. While message boxes answer themselves nobody can
    // choose: the window's title is written as their line and it counts as cancelled.
    static std::optional<std::string> choose(Purpose purpose, const std::string& dataFolder,
                                             const std::string& helpFolder);

    // The help file of the purpose, in the help folder.
    QString helpFile() const { return helpFile_; }

private:
    void addHelpButton();

    QString helpFile_;
};
