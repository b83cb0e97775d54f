#include "CHelpWindow.h"

#include "CHelpTable.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

QPointer<CHelpWindow> CHelpWindow::current_;

CHelpWindow::CHelpWindow(QWidget* screen) : QDialog(screen, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Almanora Help"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 640);
}

CHelpWindow* CHelpWindow::showHelp(QWidget* screen, const QString& helpFile, int contextId)
{
    // A modal screen blocks every window but its own children, so the help window always
    // belongs to the screen that asked for it.
    if (current_ && current_->parentWidget() != screen) {
        current_->close();
    }
    if (!current_) {
        current_ = new CHelpWindow(screen);
    }
    current_->load(helpFile, contextId);
    current_->show();
    current_->raise();
    current_->activateWindow();
    // The page is laid out only once the window shows: the anchor's place is known from then on.
    current_->scrollToContext();
    return current_;
}

void CHelpWindow::closeHelp()
{
    if (current_) {
        current_->close();
    }
}

CHelpWindow* CHelpWindow::current()
{
    return current_;
}

QString CHelpWindow::anchorName(int contextId)
{
    return QStringLiteral("context%1").arg(contextId);
}

void CHelpWindow::load(const QString& helpFile, int contextId)
{
    helpFile_ = helpFile;
    contextId_ = contextId;
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        browser_->setPlainText(tr("The help file %1 cannot be opened.").arg(helpFile));
        return;
    }
    browser_->setHtml(QString::fromUtf8(file.readAll()));
}

void CHelpWindow::scrollToContext()
{
    if (contextId_ == CHelpTable::kContentsContext || contextId_ < 0) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->ensureCursorVisible();
    } else {
        browser_->scrollToAnchor(anchorName(contextId_));
    }
}
