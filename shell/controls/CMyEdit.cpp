/*
 * A text field on QPlainTextEdit, one-line or multi-line as chosen at construction. Escape goes to
 * the screen, and a read-only field swallows input and passes the focus on. Tab, Enter and the
 * arrow keys move between fields. Printable typing and pastes are filtered through
 * acceptsCharacter and the length limit. Scrolling is by whole lines with outside arrow buttons.
 * updateArrows runs on text, layout, size and scroll changes, shows each arrow only when lines are
 * hidden in its direction, and emits visibleLinesChanged.
 */
#include "CMyEdit.h"

#include "CArrowButton.h"
#include "ScreenLink.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace {

// The horizontal room kept between the field's edges and its text.
constexpr int kSideMargin = 2;

} // namespace

CMyEdit::CMyEdit(QWidget* parent, bool multiLine) : QPlainTextEdit(parent), multiLine_(multiLine)
{
    setFrameShape(QFrame::NoFrame);
    // The scroll bars stay hidden; the arrow buttons and scrollLines scroll instead.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A one-line field never wraps, so each paragraph is one line.
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    // With no document margin, the first line starts at the viewport's top, which lineHeight and
    // linesThatFit depend on.
    document()->setDocumentMargin(0);
    setBackgroundColour(kDefaultBackground);
    viewport()->setCursor(Qt::IBeamCursor);
    setViewportMargins(kSideMargin, 0, kSideMargin, 0);
    // The arrows are recomputed whenever the text or its laid-out size changes.
    connect(this, &QPlainTextEdit::textChanged, this, &CMyEdit::updateArrows);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &CMyEdit::updateArrows);
}

void CMyEdit::setText(const QString& text)
{
    setPlainText(text);
}

void CMyEdit::setReadOnlyField(bool readOnly)
{
    setReadOnly(readOnly);
    // A read-only field shows the plain arrow pointer instead of the text pointer.
    viewport()->setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void CMyEdit::setBackgroundColour(const QColor& colour)
{
    background_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void CMyEdit::setScrollArrows(CArrowButton* up, CArrowButton* down)
{
    upArrow_ = up;
    downArrow_ = down;
    // Either arrow may be null; updateArrows touches them only when both are set.
    if (up != nullptr) {
        connect(up, &CArrowButton::clicked, this, [this] { scrollLines(-1); });
    }
    if (down != nullptr) {
        connect(down, &CArrowButton::clicked, this, [this] { scrollLines(1); });
    }
    updateArrows();
}

int CMyEdit::lineCount() const
{
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Asking for the block's extent lays it out when that has not happened yet.
        document()->documentLayout()->blockBoundingRect(block);
        // An empty paragraph still counts as one line. For example, unwrapped "ab\n\ncd" counts 3
        // lines.
        lines += std::max(1, block.layout()->lineCount());
    }
    return lines;
}

QString CMyEdit::lineText(int line) const
{
    for (QTextBlock block = document()->begin(); block.isValid() && line >= 0; block = block.next()) {
        document()->documentLayout()->blockBoundingRect(block);
        const int lines = std::max(1, block.layout()->lineCount());
        if (line < lines) {
            // A paragraph with no laid-out lines returns its whole text.
            if (block.layout()->lineCount() == 0) {
                return block.text();
            }
            const QTextLine textLine = block.layout()->lineAt(line);
            return block.text().mid(textLine.textStart(), textLine.textLength());
        }
        line -= lines;
    }
    return {};
}

int CMyEdit::firstVisibleLine() const
{
    // QPlainTextEdit's vertical scroll bar counts lines, not pixels.
    return verticalScrollBar()->value();
}

int CMyEdit::linesThatFit() const
{
    // For example, a 50-pixel viewport with 16-pixel lines fits 3.
    return viewport()->height() / lineHeight();
}

// The height the field's layout gives a line, leading included, as its first paragraph shows.
int CMyEdit::lineHeight() const
{
    const QTextBlock block = document()->begin();
    const qreal extent = document()->documentLayout()->blockBoundingRect(block).height();
    // The first paragraph's height is divided by its line count: 48 pixels over 3 lines gives 16.
    // The result is at least 1, which keeps linesThatFit from dividing by zero.
    const int lines = block.layout() != nullptr ? std::max(1, block.layout()->lineCount()) : 1;
    return std::max(1, qRound(extent / lines));
}

// The last line stops at the bottom of the field: the field never scrolls past its text.
void CMyEdit::scrollLines(int lines)
{
    // For example, with 10 lines and 3 that fit, the first line shown can be 0 to 7.
    const int last = std::max(0, lineCount() - linesThatFit());
    verticalScrollBar()->setValue(std::clamp(firstVisibleLine() + lines, 0, last));
}

bool CMyEdit::acceptsCharacter(QChar) const
{
    // The base accepts every character; keyPressEvent and insertFromMimeData ask about each
    // printable character.
    return true;
}

// What the limit leaves for typing or pasting over the selection (negative when the text
// already passes it).
qsizetype CMyEdit::roomLeft() const
{
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // For example, with a limit of 10, 8 characters and 2 of them selected, 4 remain.
    return limit_ - (toPlainText().size() - selected);
}

bool CMyEdit::exceedsLimit(int added) const
{
    // A limit of 0 or less means no limit.
    return limit_ > 0 && added > roomLeft();
}

void CMyEdit::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches the screen even in a read-only field.
    if (event->key() == Qt::Key_Escape) {
        ScreenLink::escapeFromField(this);
        event->accept();
        return;
    }
    if (isReadOnly()) {
        event->accept();
        return;
    }
    if (handleNavigationKey(event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Only printable typing is checked; control keys go on to the base class. A refused character
    // beeps and is dropped.
    if (!typed.isEmpty() && typed.front().isPrint() &&
        (!acceptsCharacter(typed.front()) || exceedsLimit(static_cast<int>(typed.size())))) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool CMyEdit::handleNavigationKey(QKeyEvent* event)
{
    // With Ctrl or Alt held, these keys go to the base class.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In a multi-line field Enter inserts a new line.
        if (multiLine_) {
            return false;
        }
        moveToField(true);
        return true;
    case Qt::Key_Tab:
        moveToField(!(event->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        moveToField(false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool down = event->key() == Qt::Key_Down;
        QTextCursor probe = textCursor();
        // A copy of the caret is probed, so the real caret stays put. The focus moves only when
        // the caret is already on the first or last line, and always in a one-line field.
        if (multiLine_ && probe.movePosition(down ? QTextCursor::Down : QTextCursor::Up)) {
            return false;
        }
        moveToField(down);
        return true;
    }
    default:
        return false;
    }
}

// A one-line field is left with its text selected; a multi-line field keeps its caret and
// selection, so that coming back and typing does not replace the whole text.
void CMyEdit::moveToField(bool next)
{
    if (!multiLine_) {
        selectAll();
        ensureCursorVisible();
    }
    focusNextPrevChild(next);
}

void CMyEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // A read-only field does not keep the focus: Backtab passes it backward and any other reason
    // passes it forward.
    if (isReadOnly()) {
        passFocusOn(event->reason() != Qt::BacktabFocusReason);
    }
}

// Finds the next field in the Tab order that can take the focus, skipping read-only fields, and
// gives it the focus; the field keeps it when there is none.
void CMyEdit::passFocusOn(bool next)
{
    // The walk stops on reaching this field again, after the whole chain.
    for (QWidget* candidate = next ? nextInFocusChain() : previousInFocusChain();
         candidate != nullptr && candidate != this;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        // Skipped are widgets in another window, hidden, disabled, not reachable by Tab, or with a
        // focus proxy.
        if (candidate->window() != window() || !candidate->isVisible() || !candidate->isEnabled() ||
            !(candidate->focusPolicy() & Qt::TabFocus) || candidate->focusProxy() != nullptr) {
            continue;
        }
        if (const auto* field = qobject_cast<const CMyEdit*>(candidate); field != nullptr && field->isReadOnly()) {
            continue;
        }
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

void CMyEdit::mousePressEvent(QMouseEvent* event)
{
    // A read-only field ignores clicks, so no caret or selection is placed.
    if (isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void CMyEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

void CMyEdit::enterEvent(QEnterEvent* event)
{
    ScreenLink::showHint(this, hintId_);
    QPlainTextEdit::enterEvent(event);
}

void CMyEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // The margins depend on the new height, and the lines that fit depend on the margins, so the
    // arrows are updated last.
    fitLinesToHeight();
    updateArrows();
}

// A single line sits in the middle of the field's height, as in a one-line edit box; a
// multi-line field shows whole lines only, so that its last line is never cut in half.
void CMyEdit::fitLinesToHeight()
{
    if (multiLine_) {
        const int line = lineHeight();
        // For example, a height of 50 with 16-pixel lines gives a bottom margin of 2, leaving 3
        // whole lines. A field shorter than one line gets no margin.
        setViewportMargins(kSideMargin, 0, kSideMargin, height() < line ? 0 : height() % line);
        return;
    }
    // For example, a height of 24 with a 16-pixel font gives a top margin of 4.
    const int top = std::max(0, (height() - fontMetrics().height()) / 2);
    setViewportMargins(kSideMargin, top, kSideMargin, 0);
}

void CMyEdit::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    // The arrows follow every scroll, whether from the keys, the caret or scrollLines.
    updateArrows();
}

void CMyEdit::updateArrows()
{
    if (upArrow_ != nullptr && downArrow_ != nullptr) {
        const int fit = linesThatFit();
        const int total = lineCount();
        const int first = firstVisibleLine();
        upArrow_->setVisible(total > fit && first > 0);
        downArrow_->setVisible(total > fit && first + fit < total);
    }
    // The signal is emitted even when no arrows are set.
    emit visibleLinesChanged();
}

void CMyEdit::insertFromMimeData(const QMimeData* source)
{
    QString pasted = source->text();
    if (!multiLine_) {
        // A one-line field keeps the pasted text only up to its first line break.
        const qsizetype lineEnd = pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (lineEnd >= 0) {
            pasted.truncate(lineEnd);
        }
    }
    QString taken;
    for (const QChar character : pasted) {
        // Non-printable characters, such as line breaks in a multi-line field, skip the filter.
        if (!character.isPrint() || acceptsCharacter(character)) {
            taken.append(character);
        }
    }
    bool refused = taken.size() != pasted.size();
    if (limit_ > 0) {
        // Negative room counts as none. For example, with room 4 and 6 characters taken, 4 are
        // inserted and the field beeps.
        const qsizetype room = std::max<qsizetype>(0, roomLeft());
        if (taken.size() > room) {
            taken.truncate(room);
            refused = true;
        }
    }
    if (refused) {
        QApplication::beep();
    }
    insertPlainText(taken);
}
