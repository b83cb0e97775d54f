/*
 * Holds the planner's own string resources and answers lookups from them before falling back to
 * the core table. The table runs from id 158 up to the menu command ids of 40001 and above, each
 * entry pairing an id with its text. plannerString binary-searches this table through
 * findStringIn. Only when that finds no entry does it ask coreString. An id in both tables
 * therefore gives the planner's text, and an id in neither gives an empty view. plannerStringTable
 * exposes the planner's entries alone, without the core ones.
 */
#include "PlannerStrings.h"

#include <algorithm>
#include <array>

namespace {

// Keep this table sorted by id: lookups are binary searches. A new text goes in at its place.
constexpr std::array kPlannerStrings{
    CoreString{158, "Click on or move the pointer to a menu item to see its description."},
    // Hints of the screen framework and its standard buttons. 4000 is the empty hint.
    CoreString{4000, ""},
    CoreString{4004, "Click here to start Zandor Quillery and make a card."},
    CoreString{4005, "Need a hand? Click HELP to read about this screen."},
    CoreString{4007, "Click here to go back to the Calendar screen."},
    CoreString{4010, "To keep your note and return to the Calendar screen, click SAVE."},
    CoreString{4011, "To keep your changes and return to the Note screen, click OK."},
    CoreString{4012, "To keep your changes and return to the Calendar screen, click OK."},
    // Address book.
    CoreString{4014, "To keep your changes and return to the Address Book index, click DONE."},
    CoreString{4015, "Change your mind? Click CANCEL to leave the note as it was and return to the Calendar screen."},
    CoreString{4016, "Change your mind? Click CANCEL to discard your changes and return to the Note screen."},
    CoreString{4017, "Change your mind? Click CANCEL to discard your changes and return to the Calendar screen."},
    // Address book.
    CoreString{4019,
               "Change your mind? Click CANCEL to leave this page as it was and return to the Address Book index."},
    CoreString{4020, "Click the arrow to see more of the list."},
    // Address book.
    CoreString{4022, "Click DONE to close the Address Book and return to the Calendar screen."},
    // Month calendar.
    CoreString{4023, "Click a month to see it on the calendar."},
    CoreString{4024, "Click the arrows to see the previous or the next month."},
    CoreString{4025, "Click the arrows to see the previous or the next year."},
    CoreString{4026, "Click a day to see its events and reminders in the Details list."},
    CoreString{4027, "Choose which holidays and icons the calendar shows: click OPTIONS."},
    CoreString{4028, "Click PRINT to print calendars, lists and reminders."},
    CoreString{4029, "Click ADDRESS BOOK to see and change the names and addresses you keep."},
    // Address book.
    CoreString{4030, "You can print a copy of the information in your Address Book. Click PRINT."},
    CoreString{4032, "Need to add the name of a single person to your Address Book? Just click ADD INDIVIDUAL."},
    CoreString{4033, "Need to add a new family to your Address Book? Just click ADD FAMILY."},
    CoreString{4037, "These are the names in your Address Book. Click the individuals and families you want listed on "
                     "your note. Then click OK."},
    // Note page.
    CoreString{4040, "Type the subject of the note here."},
    CoreString{4041, "Type the message of the note here."},
    CoreString{4042, "Click ADDRESS BOOK to choose the people this note is about."},
    CoreString{4043, "These are the people this note is about."},
    CoreString{4044, "Click REPEAT NOTE to choose how often this note repeats."},
    CoreString{4045, "This is how often the note repeats."},
    CoreString{4046, "Check Remind me to be reminded of this note before its date."},
    CoreString{4047, "Click the arrows to be reminded fewer or more days before."},
    CoreString{4048, "Click Delete Note to remove this note from the calendar."},
    CoreString{4049, "Click Beginning to End to delete every date of this note."},
    CoreString{4050, "Click This Date Forward to delete this date and every later one."},
    CoreString{4051, "Click This Date Forward to keep your changes for this date and every later one."},
    CoreString{4052, "Click This Date Only to keep your changes for this date alone."},
    // Repeat settings.
    CoreString{4053, "Choose how often this note repeats."},
    CoreString{4054, "Choose whether the note repeats for ever, until a date or for a while."},
    CoreString{4055, "Choose the holiday this note repeats on."},
    CoreString{4056, "Click the arrows to repeat the note for a shorter or a longer time."},
    CoreString{4057, "Click the arrows to choose the last date the note repeats on."},
    // Get Existing Person.
    CoreString{4070, "These are the people outside this family. Click the ones you want to move into it."},
    CoreString{4071, "Click MOVE TO FAMILY to move the people you chose into this family."},
    CoreString{4072, "Change your mind? Click CANCEL to leave this family as it was."},
    // Display options.
    CoreString{4073, "Check the holidays you want to see on the calendar."},
    CoreString{4075, "Check the icons you want to see on the calendar days."},
    CoreString{4077, "Click SELECT ALL to show every holiday on the calendar."},
    CoreString{4078, "Click UNSELECT ALL to hide every holiday from the calendar."},
    // Month calendar, Details.
    CoreString{4138, "Click the note to open it and make changes."},
    CoreString{4140, "Click an event or a reminder to read its note below."},
    CoreString{4141, "These are the events and reminders of the selected day."},
    CoreString{4142, "Click ADD A NOTE to write a note or a reminder for the selected day."},
    // Address book.
    CoreString{4148, "Information in the Address Book is organized by last name initial. Click a tab to see an index "
                     "of all individuals/families in the letter group."},
    CoreString{4149, "Summary information for individuals/families is shown here. Click an entry to see all the "
                     "information for the person or family."},
    CoreString{4200, "Type the person's first name here."},
    CoreString{4201, "Type the person's last name here."},
    CoreString{4202, "Type the phone number here."},
    CoreString{4203, "Type the first line of the street address here."},
    CoreString{4204, "Type the second line of the street address here."},
    CoreString{4205, "Type the city here."},
    CoreString{4206, "Type the state or province here."},
    CoreString{4207, "Type the zip or postal code here."},
    CoreString{4208, "Type the country here."},
    CoreString{4209, "Type anything else you want to remember here."},
    CoreString{4210, "Click GET EXISTING to move people already in your Address Book into this family."},
    CoreString{4211, "Click DELETE to remove this page, or the selected member, from your Address Book."},
    CoreString{4212, "Click TO INDIVIDUAL to move the selected member out of this family."},
    CoreString{4213, "Click TO FAMILY to make this page a family page."},
    CoreString{4214, "Click ADD MEMBER to add a person to this family."},
    CoreString{4215, "Type a second name to use on envelopes here."},
    CoreString{4216, "The second name to use on envelopes goes in the box below."},
    CoreString{4217, "Type the family's last name here."},
    CoreString{4218, "The family's last name goes in the box below."},
    CoreString{4219, "These are the members of the family. Click a name to see that person's page."},
    CoreString{4220,
               "Check the holidays that matter to this person or family. Check Remind Me to be reminded before them."},
    CoreString{4221, "Click the arrows in a row to change its days of notice."},
    CoreString{4222, "Check Remind Me in a row to be reminded before that holiday."},
    CoreString{4223, "These are the holidays you can keep for this person or family."},
    CoreString{4224, "Check the family member who shares this wedding anniversary."},
    CoreString{4225, "The family member checked below shares this wedding anniversary."},
    CoreString{4226, "Anything else you want to remember goes in the box below."},
    CoreString{4227, "Click the arrow to be reminded one day earlier."},
    CoreString{4228, "Click the arrow to be reminded one day later."},
    CoreString{4229, "This is how many days before the date you will be reminded."},
    CoreString{4230, "Check this box to be reminded before the date."},
    CoreString{4233, "Type the year here."},
    CoreString{4234, "This is the month of the date."},
    CoreString{4235, "This is the day of the date."},
    CoreString{4236, "Click the arrow to step the day forward."},
    CoreString{4237, "Click the arrow to step the day back."},
    CoreString{4238, "Click the arrow to step the year forward."},
    CoreString{4239, "Click the arrow to step the year back."},
    CoreString{4240, "Click the arrow to step the month forward."},
    CoreString{4241, "Click the arrow to step the month back."},
    CoreString{4242, "Check this box when you know the year."},
    CoreString{4243, "Check this box to enter a birthday."},
    CoreString{4244, "Click a tab to keep this page and see that part of the Address Book index."},
    CoreString{4245, "Check this box to enter a wedding anniversary."},
    CoreString{4256, "Click ADDRESS to see and change the address."},
    CoreString{4257, "Click INFO to see and change the additional information."},
    CoreString{4258, "Click HOLIDAYS to choose the holidays that matter to this person or family."},
    CoreString{4259, "Click BIRTHDAY to see and change the birthday."},
    CoreString{4260, "Click ANNIVERSARY to see and change the wedding anniversary."},
    CoreString{4261, "The country goes in the box below."},
    CoreString{4262, "The zip or postal code goes in the box below."},
    CoreString{4263, "The state or province goes in the box below."},
    CoreString{4264, "The city goes in the box below."},
    CoreString{4265, "The second line of the street address goes in the box below."},
    CoreString{4266, "The first line of the street address goes in the box below."},
    CoreString{4267, "The name to use on envelopes goes in the box below."},
    CoreString{4268, "The e-mail address goes in the box below."},
    CoreString{4269, "The phone number goes in the box below."},
    CoreString{4270, "The person's last name goes in the box below."},
    CoreString{4271, "The person's first name goes in the box below."},
    CoreString{4273, "Type the e-mail address here."},
    CoreString{4274, "Type the name to use on envelopes here."},
    // Note page: printing.
    CoreString{4276, "Click PRINT this note to print it."},
    // Screen texts.
    CoreString{5140, "Almanora"},
    CoreString{5144, "Almanora Reminder"},
    // Address book.
    CoreString{5200, "%s has reminders attached. Are you sure you want to remove this person from the list? (This will "
                     "cause all the associated reminders to be removed as well.)"},
    CoreString{5201, "Are you sure you want to remove %s from the list?"},
    CoreString{5204, "You have not entered a valid name. Do you want this person deleted?"},
    // Note page texts.
    CoreString{5208, "Remind me"},
    // Address book.
    CoreString{5209, "Remind me for the"},
    CoreString{5210, "day(s) before "},
    CoreString{5211, "There is no Subject for this note.  You must add a subject or click the 'CANCEL' button."},
    CoreString{5218, " Days Notice"},
    // Long forms of a note's repeat description.
    CoreString{5219, "Does not repeat"},
    CoreString{5220, "Repeats every year on "},
    CoreString{5222, "Repeats every year on the "},
    CoreString{5223, " in "},
    CoreString{5225, "Repeats every year on the last "},
    CoreString{5227, "Repeats every month on the "},
    CoreString{5228, "Repeats every month on the last "},
    CoreString{5229, "Repeats on the last day of every month "},
    CoreString{5231, "Repeats every week on "},
    CoreString{5234, "Repeats every other week on "},
    // Address book.
    CoreString{5236,
               "There are no people selected for this note.  You must select people or click the 'CANCEL' button."},
    CoreString{5267,
               "This will delete every member of the %s family, and any reminders attached to them. Are you sure?"},
    CoreString{5270, "This family has reached it's maximum number of members. You cannot add any more members."},
    // Repeat settings: the units of a duration.
    CoreString{5273, "year"},
    CoreString{5274, "month"},
    CoreString{5275, "week"},
    CoreString{5276, "s"},
    // Note page: deleting, and the dates of a series.
    CoreString{5279, "Are you sure you want to delete this note?"},
    CoreString{5289, " Starts on "},
    CoreString{5290, " Repeats through "},
    // Address book.
    CoreString{5291, "You have not entered a valid family name. Do you want this family and its members deleted?"},
    CoreString{5292,
               "You have one or more family members missing first or last names. Do you want these members deleted?"},
    // Screens that keep changes: leaving by the home button.
    CoreString{5293, "Do you want to save your changes for this screen?"},
    // Repeat settings: a holiday repetition needs its holiday.
    CoreString{5296, "You must select a holiday from the list when 'Repeats on Holiday' is selected."},
    CoreString{5297, "Sorry, there are no other names outside of this family in your Address Book."},
    // Start-up.
    CoreString{5317, "Sorry, please shut down the running version of Almanora before trying to run this application."},
    // The reminder window with nothing due.
    CoreString{5400, "No\nreminders\ntoday"},
    // Titles of the program's message box.
    CoreString{5404, "Notice"},
    CoreString{5405, "Oops!"},
    // Note page: a changed repeat or duration is for the whole series.
    CoreString{
        5406,
        "Sorry, because you changed the repeat method or duration the changes cannot be applied to just this note."},
    // Address book.
    CoreString{5415, "Are you sure you want to move this person out of this family?"},
    CoreString{5416, "Sorry, you must first enter a first and last name before you can move a person out of a family."},
    // Repeat settings: dates that the chosen repetition misses.
    CoreString{5420, "This is Leap Day, this note will only repeat every 4 years."},
    CoreString{5421, "Please note, this date will not occur in all 12 months."},
    // Note page: an empty subject when quitting, and notes that belong in the address book.
    CoreString{5422, "There is no subject for this note.  OK to delete this note?"},
    CoreString{5423, "We recommend entering Birthdays and Anniversaries through the address book.\r\nAdd Note anyway?"},
    // Month calendar: the Details title and the sections of the Details list.
    CoreString{5426, "Details for "},
    // Address book.
    CoreString{5428, "Birth Year known"},
    CoreString{5429, "Enter a Birthday"},
    CoreString{5430, "the birthday"},
    CoreString{5431, "Wedding Year known"},
    CoreString{5432, "Enter an Anniversary"},
    CoreString{5433, "the anniversary"},
    CoreString{5434, "Events"},
    CoreString{5435, "Reminders"},
    // Note page: subjects that name a birthday or an anniversary.
    CoreString{5436, "BIRTHDAY"},
    CoreString{5437, "BDAY"},
    CoreString{5438, "ANNIV"},
    // Address book.
    CoreString{5439, "You have selected 'Enter a Birthday' without changing the date. Do you really want a birthday "
                     "entered on June 15th, 1960?"},
    CoreString{5440, "You have selected 'Enter an Anniversary' without changing the date. Do you really want an "
                     "anniversary entered on June 15th, 1960?"},
    // The year field's check.
    CoreString{5441, "Invalid data entered for year. You must enter a 4 digit year between 1880 and 2100."},
    // Note page: a new repeat drops the texts of later segments.
    CoreString{5442, "Your change in the repeat frequency will cause the loss of message text on future notes."},
    // Start-up: the installation's folders are missing from the settings.
    CoreString{5444, "Can't find install path."},
    CoreString{5445, "Can't find data path."},
    // Start-up: a settings file that cannot be read is kept aside (%s: where).
    CoreString{5446, "Your Almanora settings could not be read. They have been kept unchanged as \"%s\", and Almanora "
                     "starts with its default settings. If it cannot find its folders, install it again."},
    // The export's file could not be written (%s: the file).
    CoreString{5464, "Sorry, your Address Book could not be written to %s."},
    // Menu descriptions, by command id.
    CoreString{40001, "Choose a printer and its paper before you print."},
    CoreString{40003, "Close Almanora. Your calendar and address book are saved."},
    CoreString{40008, "Delete the selected text."},
    CoreString{40009, "Select all the text of the field."},
    CoreString{40010, "Open the Address Book."},
    CoreString{40011, "Choose which holidays and icons the calendar shows."},
    CoreString{40012, "See the list of help topics."},
    CoreString{40013, "Show the program's name and version."},
    CoreString{40014, "Start Zandor Quillery, or bring it to the front."},
    CoreString{40015, "Open the Almanora calendar."},
    CoreString{40016, "Go back to the Calendar screen."},
    CoreString{57607, "Print calendars, lists and reminders."},
    CoreString{57634, "Copy the selected text."},
    CoreString{57635, "Cut the selected text."},
    CoreString{57637, "Paste the text you copied or cut."},
    CoreString{57643, "Undo your last change to the text."},
    CoreString{57670, "Read about the screen you are using."},
};

// findStringIn relies on lower_bound, which needs the ids in order, so the build stops if an entry
// is added out of place. With a less-than comparator, is_sorted accepts equal neighbours, so this
// check does not reject a repeated id; lower_bound would then find the first of the repeats.
static_assert(std::is_sorted(kPlannerStrings.begin(), kPlannerStrings.end(),
                             [](const CoreString& a, const CoreString& b) { return a.id < b.id; }));

} // namespace

std::string_view plannerString(int id)
{
    // A hit here wins even when its text is empty: id 4000 returns "" without consulting the core
    // table, and a caller cannot tell that apart from an id found nowhere.
    if (const CoreString* own = findStringIn(kPlannerStrings, id)) {
        return own->text;
    }
    // For example, 5140 is found above and gives "Almanora", 5100 is absent here and gives the
    // core's "January", and an id in neither table gives an empty view.
    return coreString(id);
}

std::span<const CoreString> plannerStringTable()
{
    // The array is a namespace-scope constexpr object with static storage, so the span stays valid
    // for the whole run of the program.
    return kPlannerStrings;
}
