#pragma once

// The program's help window: shows an HTML help file ("planner.hlp") at the anchor of a help
// context, or at its top for the contents. One window at a time, in front of the screen that
// asked for it.

#include <QDialog>
#include <QPointer>

class QTextBrowser;

class CHelpWindow : public QDialog {
    Q_OBJECT

public:
    // Shows helpFile over screen at context contextId (CHelpTable::kContentsContext: the
    // contents); a missing file shows a line saying so. Returns the window.
    static CHelpWindow* showHelp(QWidget* screen, const QString& helpFile, int contextId);
    // Closes the help window, if one is open (the program is ending).
    static void closeHelp();
    // The open help window, or null.
    static CHelpWindow* current();

    // The anchor name of a context in the help files: "context<id>".
    static QString anchorName(int contextId);

    QString helpFile() const { return helpFile_; }
    int contextId() const { return contextId_; }
    QTextBrowser* browser() const { return browser_; }

private:
    explicit CHelpWindow(QWidget* screen);
    void load(const QString& helpFile, int contextId);
    void scrollToContext();

    QTextBrowser* browser_;
    QString helpFile_;
    int contextId_ = 0;
    static QPointer<CHelpWindow> current_;
};
