#pragma once

// An edit field with its up-down arrows: the arrows step a position within a range and write
// the field's text from it; typing changes the text only, until the field is checked.

#include <QWidget>

#include <functional>

class QLineEdit;

class CUpDownField : public QWidget {
    Q_OBJECT

public:
    // position -> the text the field shows for it
    using Format = std::function<QString(int)>;

    CUpDownField(int minimum, int maximum, Format format, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QString text() const;
    int position() const { return position_; }

    // Moves to position (kept within the range) and shows its text.
    void setPosition(int position);

    // An arrow press: one step, stopping at the ends of the range.
    void step(int delta);

signals:
    // The field was left (or Return pressed): time for its check.
    void left();

private:
    QLineEdit* edit_;
    int minimum_;
    int maximum_;
    Format format_;
    int position_;
};
