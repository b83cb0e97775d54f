#pragma once

#include "CColorStatic.h"

#include <QPointer>

class CMyEdit;

// Shows, as static text, the lines of an edit field that the field shows now: the field holds
// and wraps the text, this static draws it over the screen's art. Scrolling either way scrolls
// the field by one line and shows its new lines.
class CScrollStatic : public CColorStatic {
    Q_OBJECT
public:
    explicit CScrollStatic(QWidget* parent = nullptr);

    // Ties the static to the field whose visible lines it shows (null: shows nothing).
    void setEdit(CMyEdit* edit);
    CMyEdit* edit() const { return edit_; }

    void scrollUp();
    void scrollDown();

    // Takes the field's visible lines again.
    void recompose();

private:
    QPointer<CMyEdit> edit_;
    QMetaObject::Connection editChanges_;
};
