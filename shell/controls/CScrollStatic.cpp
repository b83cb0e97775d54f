/*
 * Mirrors the visible lines of one edit field as label text. recompose reads the field's first
 * visible line and its line count, and the field's visibleLinesChanged signal calls recompose
 * again.
 */
#include "CScrollStatic.h"

#include "CMyEdit.h"

#include <QStringList>

#include <algorithm>

CScrollStatic::CScrollStatic(QWidget* parent) : CColorStatic(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CScrollStatic::setEdit(CMyEdit* edit)
{
    // The old field's connection goes first, so only the current field drives recompose.
    disconnect(editChanges_);
    edit_ = edit;
    if (edit != nullptr) {
        editChanges_ = connect(edit, &CMyEdit::visibleLinesChanged, this, &CScrollStatic::recompose);
    }
    recompose();
}

// The field tells of its scrolling, and the static takes its new lines then.
void CScrollStatic::scrollUp()
{
    if (edit_ != nullptr) {
        edit_->scrollLines(-1);
    }
}

void CScrollStatic::scrollDown()
{
    if (edit_ != nullptr) {
        edit_->scrollLines(1);
    }
}

void CScrollStatic::recompose()
{
    if (edit_ == nullptr) {
        clear();
        return;
    }
    const int first = edit_->firstVisibleLine();
    const int last = std::min(edit_->lineCount(), first + std::max(1, edit_->linesThatFit()));
    QStringList lines;
    for (int line = first; line < last; ++line) {
        QString text = edit_->lineText(line);
        while (text.endsWith(QLatin1Char(' '))) {
            text.chop(1);
        }
        lines.append(text);
    }
    const QString composed = lines.join(QLatin1Char('\n'));
    if (composed != text()) {
        setText(composed);
    }
}
