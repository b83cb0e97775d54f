/*
 * Keeps the Details list of one date and the note picked in it. Fill records the date, and Refill
 * rebuilds the list from CDetailsLines and drops any pick. The pick is held as a note ID and a
 * section. selectedNote, detailsText and DrawNote look the note up again on every call, so a note
 * that has vanished reads as no pick.
 */
#include "CDayDetails.h"

#include "CDetailsLines.h"
#include "CNoteDetailsText.h"
#include "CNoteListBox.h"
#include "CPlannerContext.h"
#include "Picture.h"

#include <QPainter>

void CDayDetails::Fill(int month, int day, int year, CNoteListBox& list)
{
    month_ = month;
    day_ = day;
    year_ = year;
    Refill(list);
}

void CDayDetails::Refill(CNoteListBox& list)
{
    // Clearing the pick first keeps an ID picked from the previous list from naming a line the new
    // list may not have.
    Select(nullptr, 0);
    // Updates are turned off during the rebuild and then restored to their earlier state rather
    // than forced on, so a caller that had them off keeps them off.
    const bool updates = list.updatesEnabled();
    list.setUpdatesEnabled(false);
    list.clear();
    for (const CDetailsLine& line : CDetailsLines::build(context_, month_, day_, year_)) {
        list.addItem(QString::fromStdString(line.text), line.value);
    }
    list.setUpdatesEnabled(updates);
    list.setVisible(list.count() > 0);
}

void CDayDetails::Select(CReminder* note, int section)
{
    if (note == nullptr) {
        noteId_ = kNoId;
        section_ = 0;
        return;
    }
    noteId_ = note->id;
    section_ = section;
    note->openedAs = static_cast<uint16_t>(section);
}

CReminder* CDayDetails::selectedNote() const
{
    return noteId_ == kNoId ? nullptr : context_.notes().lookup(noteId_);
}

QString CDayDetails::detailsText() const
{
    const CReminder* note = selectedNote();
    if (note == nullptr) {
        return {};
    }
    return QString::fromStdString(CNoteDetailsText::compose(context_, *note, section_, month_, day_, year_));
}

void CDayDetails::DrawNote(QPainter& painter, const QRect& area)
{
    if (selectedNote() == nullptr || area.isEmpty()) {
        return;
    }
    // Only the Reminders section gets the reminders paper; section 1, or any other value, gets the
    // events paper.
    const int picture = section_ == CDetailsLines::kRemindersSection ? kRemindersPaper : kEventsPaper;
    // The paper is rendered again only when its picture or the area's size changes; otherwise the
    // cached image is drawn as it is.
    if (picture != paperPicture_ || paper_.size() != area.size()) {
        paper_ = Picture::render(picture, area.size());
        paperPicture_ = picture;
    }
    painter.drawImage(area.topLeft(), paper_);
}
