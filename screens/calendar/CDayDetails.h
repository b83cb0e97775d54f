#pragma once

#include "RecordIds.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

class CPlannerContext;
class CNoteListBox;
class CReminder;
class QPainter;

// The Details of the month calendar's selected day: fills the Details list, remembers the note
// picked in it (and from which section), and draws the note paper behind the Details note.
class CDayDetails {
public:
    static constexpr int kEventsPaper = 10061;
    static constexpr int kRemindersPaper = 10064;

    // The context must outlive the details.
    explicit CDayDetails(CPlannerContext& context) : context_(context) { }

    // Lists the Details of the date in list (shown when it has lines, else hidden); nothing is
    // picked afterwards.
    void Fill(int month, int day, int year, CNoteListBox& list);
    // The same for the date listed last.
    void Refill(CNoteListBox& list);
    // Picks note from section 1 (Events) or 2 (Reminders), or nothing (null). The section is
    // written into the note's openedAs word, which its notice line and the note editor read.
    void Select(CReminder* note, int section);
    // The note paper of the picked note's section filling area; nothing when no note is picked.
    void DrawNote(QPainter& painter, const QRect& area);

    // The picked note (looked up again, so a deleted note reads as none), or null.
    CReminder* selectedNote() const;
    int selectedSection() const { return section_; }
    // The picked note's full text for the Details note; empty when nothing is picked.
    QString detailsText() const;

    int month() const { return month_; }
    int day() const { return day_; }
    int year() const { return year_; }

private:
    CPlannerContext& context_;
    int month_ = -1;
    int day_ = -1;
    int year_ = -1;
    uint16_t noteId_ = kNoId;
    int section_ = 0;
    // The paper rendered once for its picture and size; painting copies it in one step.
    QImage paper_;
    int paperPicture_ = 0;
};
