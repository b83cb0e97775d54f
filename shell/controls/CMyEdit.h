#pragma once

#include "ControlRoles.h"
#include "ScreenColours.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QPointer>

class CArrowButton;

// An edit field of the screens, single-line or multi-line, black on its own background colour.
// Keyboard: Enter and Tab move to the next field (Shift+Tab to the previous), Up and Down to the
// previous and next field (in a multi-line field only from its first or last line), Escape
// cancels the screen, and typing beyond the text limit beeps. A read-only field takes no clicks
// and hands the focus on to the next field that can take it. A multi-line field may scroll by
// arrow buttons instead of a scroll bar: the up arrow shows while lines lie above, the down arrow
// while lines lie below.
class CMyEdit : public QPlainTextEdit, public HintSource {
    Q_OBJECT
public:
    static constexpr QColor kDefaultBackground = colours::kFieldBackground;

    explicit CMyEdit(QWidget* parent = nullptr, bool multiLine = false);

    int hintId() const override { return hintId_; }
    void setHintId(int hintId) override { hintId_ = hintId; }

    bool isMultiLine() const { return multiLine_; }

    QString text() const { return toPlainText(); }
    void setText(const QString& text);

    // The most characters the field takes (0: no limit). Longer text already there is kept.
    void setLimit(int characters) { limit_ = characters; }
    int limit() const { return limit_; }

    void setReadOnlyField(bool readOnly);
    bool isReadOnlyField() const { return isReadOnly(); }

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return background_; }

    // Ties the field to its two scroll arrows (multi-line fields); their clicks scroll it by a line.
    void setScrollArrows(CArrowButton* up, CArrowButton* down);

    // Lines as the field shows them (wrapped lines count one each).
    int lineCount() const;
    QString lineText(int line) const;
    int firstVisibleLine() const;
    // How many lines fit: the client height over the height of a line.
    int linesThatFit() const;
    int lineHeight() const;
    // Scrolls by lines (negative: up), within the text.
    void scrollLines(int lines);

signals:
    // The text or the first visible line changed.
    void visibleLinesChanged();

protected:
    // Whether a typed or pasted character is taken; the year field takes digits only.
    virtual bool acceptsCharacter(QChar character) const;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool handleNavigationKey(QKeyEvent* event);
    qsizetype roomLeft() const;
    bool exceedsLimit(int added) const;
    void moveToField(bool next);
    void passFocusOn(bool next);
    void updateArrows();
    void fitLinesToHeight();

    bool multiLine_;
    int hintId_ = 0;
    int limit_ = 0;
    QColor background_ = kDefaultBackground;
    QPointer<CArrowButton> upArrow_;
    QPointer<CArrowButton> downArrow_;
};
