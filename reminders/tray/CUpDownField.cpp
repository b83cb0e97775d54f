/*
 * A line edit beside two auto-repeating arrow buttons. The arrows move a clamped integer position,
 * and every move rewrites the text through the format. Typed text is left alone until the owner
 * reads text() and calls setPosition after left is emitted.
 */
#include "CUpDownField.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow down steps repeatedly.
    button->setAutoRepeat(true);
    // The edit keeps the focus while an arrow is pressed.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 11);
    return button;
}

} // namespace

CUpDownField::CUpDownField(int minimum, int maximum, Format format, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), minimum_(minimum), maximum_(maximum), format_(std::move(format)),
      position_(minimum)
{
    edit_->setMaxLength(2);
    // Sized to three "M"s, wide enough for the two characters allowed.
    edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
    auto* up = arrowButton(Qt::UpArrow, this);
    auto* down = arrowButton(Qt::DownArrow, this);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_);
    layout->addLayout(arrows);
    layout->addStretch();
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
    connect(edit_, &QLineEdit::editingFinished, this, &CUpDownField::left);
    // position_ already holds the minimum; this call writes its text into the edit.
    setPosition(minimum);
}

QString CUpDownField::text() const
{
    return edit_->text();
}

void CUpDownField::setPosition(int position)
{
    // Out-of-range values stop at the ends: stepping up from 12 on the hour field stays 12, and
    // stepping up from AM (3) stays AM.
    position_ = std::clamp(position, minimum_, maximum_);
    edit_->setText(format_(position_));
}

void CUpDownField::step(int delta)
{
    // The step starts from the stored position, not the typed text, so unchecked typing is
    // overwritten.
    setPosition(position_ + delta);
}
