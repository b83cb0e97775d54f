#pragma once

class CReminder;

// What the note page changed: the fields the user edits, compared between the stored segment
// and the working copy, and the repeat rule. An end date alone is not a change here; a new end
// for the series travels on its own.
class CNoteChanges {
public:
    CNoteChanges(const CReminder& stored, const CReminder& edited);

    // The repeat type, the followed definition or the rule bits differ.
    bool rule() const { return rule_; }
    // people, noticeDays, remind, subject or message differ.
    bool content() const { return people_ || noticeDays_ || remind_ || subject_ || message_; }

    // Gives `segment` the changed content fields of `edited`, and only those. A segment whose
    // reminder is switched either way loses its deferral, as the page's own reminder box does.
    void pushTo(CReminder& segment, const CReminder& edited) const;

    // Copies the content and the repeat rule; ID, dates and series links stay.
    static void assignContent(CReminder& to, const CReminder& from);

private:
    bool people_;
    bool noticeDays_;
    bool remind_;
    bool subject_;
    bool message_;
    bool rule_;
};
