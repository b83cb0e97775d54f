/*
 * Builds the dialog templates of the address book's four screens as lists of ControlTemplate: id,
 * class, rectangle on a 640 by 480 design grid, caption and style bits. Each public getter builds
 * its template on first call into a function-local static and then returns that same object.
 * addBottomStrip is called after every other control has been listed. In the editor, the controls
 * of the Address, date, Holidays and Info sections overlap in one area below the names and start
 * hidden (Address excepted); CBookEditDlg shows one section's set at a time.
 */
#include "BookTemplates.h"

#include "BookIds.h"
#include "BookTabs.h"
#include "BottomStrip.h"
#include "ControlIds.h"

namespace {

using CC = ControlClass;
using CS = ControlStyle;
namespace b = ids::book;
namespace e = ids::book::edit;

constexpr uint32_t kHidden = static_cast<uint32_t>(CS::Hidden);
constexpr uint32_t kCentred = static_cast<uint32_t>(CS::Centred);
// The tab-stop bit, named kField because it is given to controls that take typed input.
constexpr uint32_t kField = static_cast<uint32_t>(CS::TabStop);

// Twelve 48-pixel buttons, placed 50 pixels apart from x=20, so tab 11 spans x=570 to 618. Each id
// is kFirstTab plus the tab index, and each caption comes from bookTabs().
void addTabs(std::vector<ControlTemplate>& controls, int top)
{
    for (int tab = 0; tab < kBookTabCount; ++tab) {
        controls.push_back(
            {b::kFirstTab + tab, CC::StateButton, QRect(20 + tab * 50, top, 48, 24), bookTabs()[tab].caption});
    }
}

DialogTemplate makeIndexTemplate()
{
    namespace x = ids::book::index;
    std::vector<ControlTemplate> controls{
        {x::kTitle, CC::ColorStatic, QRect(20, 4, 600, 30), "Address Book", kCentred}};
    addTabs(controls, 38);
    // The margin and the entry area cover the same rows (66 to 381). The up and down arrows sit
    // inside the margin column and start hidden.
    const std::vector<ControlTemplate> rest{
        {x::kMargin, CC::Placeholder, QRect(20, 66, 40, 315), ""},
        {x::kEntryArea, CC::Placeholder, QRect(60, 66, 560, 315), ""},
        {x::kUp, CC::ArrowButton, QRect(29, 70, 22, 22), "", kHidden},
        {x::kDown, CC::ArrowButton, QRect(29, 354, 22, 22), "", kHidden},
        {x::kAddIndividual, CC::MetaButton, QRect(20, 394, 180, 32), "ADD INDIVIDUAL"},
        {x::kAddFamily, CC::MetaButton, QRect(206, 394, 160, 32), "ADD FAMILY"},
        {x::kPrint, CC::MetaButton, QRect(372, 394, 110, 32), "PRINT"},
        {ids::kOk, CC::MetaButton, QRect(510, 394, 110, 32), "Done"},
        {ids::kCancel, CC::Button, QRect(0, 0, 1, 1), "", kHidden},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    addBottomStrip(controls, true);
    return DialogTemplate{x::kTemplate,       QRect(0, 0, 640, 480), "Address Book", kDialogWindowClass, 101, 0,
                          std::move(controls)};
}

// A label over its field.
void addField(std::vector<ControlTemplate>& controls, int labelId, int fieldId, std::string_view label, QRect field)
{
    // The label is 17 pixels tall and ends exactly where the field begins. A field at y=230 gets
    // its label from y=213 to 230.
    controls.push_back({labelId, CC::Static, QRect(field.x(), field.y() - 17, field.width(), 17), label});
    controls.push_back({fieldId, CC::Edit, field, "", kField});
}

void addAddressSection(std::vector<ControlTemplate>& controls)
{
    // The rows are 41 pixels apart (230, 271, 312, 353, 394): a 22-pixel field, its 17-pixel
    // label, and a 2-pixel gap. Half-width fields are 190 wide at x=20 and x=220; full-width
    // fields are 390 wide.
    addField(controls, e::kMailingNameLabel, e::kMailingName, "Mailing Name", QRect(20, 230, 190, 22));
    addField(controls, e::kAltMailingNameLabel, e::kAltMailingName, "Alt. Mailing Name", QRect(220, 230, 190, 22));
    addField(controls, e::kStreet1Label, e::kStreet1, "Street Address1", QRect(20, 271, 390, 22));
    addField(controls, e::kStreet2Label, e::kStreet2, "Street Address2", QRect(20, 312, 390, 22));
    addField(controls, e::kCityLabel, e::kCity, "City", QRect(20, 353, 190, 22));
    addField(controls, e::kStateLabel, e::kState, "State/Province", QRect(220, 353, 190, 22));
    addField(controls, e::kZipLabel, e::kZip, "Zip/Postal Code", QRect(20, 394, 190, 22));
    addField(controls, e::kCountryLabel, e::kCountry, "Country", QRect(220, 394, 190, 22));
}

void addDateSection(std::vector<ControlTemplate>& controls)
{
    // One set of date controls serves both Birthday and Anniversary. The "June", "15" and "1960"
    // captions are only initial texts, which showDate replaces with the shown date.
    const std::vector<ControlTemplate> date{
        {e::kEnterDate, CC::CheckBox, QRect(20, 218, 230, 24), "Enter a Birthday", kHidden},
        {e::kYearKnown, CC::CheckBox, QRect(20, 246, 230, 24), "Birth Year known", kHidden},
        {e::kMonthBack, CC::ArrowButton, QRect(20, 284, 20, 20), "", kHidden},
        {e::kMonth, CC::ColorStatic, QRect(42, 283, 108, 24), "June", kHidden | kCentred},
        {e::kMonthOn, CC::ArrowButton, QRect(152, 284, 20, 20), "", kHidden},
        {e::kDayBack, CC::ArrowButton, QRect(184, 284, 20, 20), "", kHidden},
        {e::kDay, CC::ColorStatic, QRect(206, 283, 40, 24), "15", kHidden | kCentred},
        {e::kDayOn, CC::ArrowButton, QRect(248, 284, 20, 20), "", kHidden},
        {e::kYearBack, CC::ArrowButton, QRect(280, 284, 20, 20), "", kHidden},
        {e::kYear, CC::YearEdit, QRect(302, 281, 60, 24), "1960", kHidden | kField | kCentred},
        {e::kYearOn, CC::ArrowButton, QRect(364, 284, 20, 20), "", kHidden},
        {e::kRemind, CC::CheckBox, QRect(20, 322, 250, 24), "Remind me", kHidden},
        {e::kNoticeDown, CC::ArrowButton, QRect(20, 358, 20, 20), "", kHidden},
        {e::kNotice, CC::ColorStatic, QRect(42, 357, 34, 24), "15", kHidden | kCentred},
        {e::kNoticeUp, CC::ArrowButton, QRect(78, 358, 20, 20), "", kHidden},
        {e::kDaysBefore, CC::ColorStatic, QRect(104, 357, 110, 24), "days before", kHidden},
        {e::kTheDate, CC::ColorStatic, QRect(214, 357, 196, 24), "the birthday", kHidden},
        {e::kSharedWithLabel, CC::ColorStatic, QRect(256, 214, 154, 18), "Anniversary shared with:", kHidden},
        {e::kSharedWith, CC::PersonListBox, QRect(256, 234, 154, 44), "", kHidden},
    };
    controls.insert(controls.end(), date.begin(), date.end());
}

void addHolidaysAndInfo(std::vector<ControlTemplate>& controls)
{
    // The holidays controls and the info controls start at the same y=214 as the date controls, in
    // the same area. They can overlap because only one section's set is visible at a time.
    const std::vector<ControlTemplate> rest{
        {e::kHolidaysLabel, CC::ColorStatic, QRect(20, 214, 180, 18), "Holidays", kHidden},
        {e::kRemindMeLabel, CC::ColorStatic, QRect(220, 214, 86, 18), "Remind Me", kHidden},
        {e::kNoticeLabel, CC::ColorStatic, QRect(306, 214, 104, 18), "Days of Notice", kHidden},
        {e::kHolidays, CC::HolidayListBox, QRect(20, 234, 390, 180), "", kHidden | kField},
        {e::kInfoLabel, CC::ColorStatic, QRect(20, 214, 370, 18), "Additional Info", kHidden},
        {e::kInfo, CC::Edit, QRect(20, 234, 366, 190), "", kHidden | kField | static_cast<uint32_t>(CS::MultiLine)},
        {e::kInfoUp, CC::ArrowButton, QRect(390, 234, 20, 20), "", kHidden},
        {e::kInfoDown, CC::ArrowButton, QRect(390, 404, 20, 20), "", kHidden},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
}

DialogTemplate makeEditTemplate()
{
    std::vector<ControlTemplate> controls;
    addTabs(controls, 6);
    // The captions follow the section id order; each button is 116 wide with a 120-pixel pitch.
    const char* sections[] = {"ADDRESS", "BIRTHDAY", "ANNIVERSARY", "HOLIDAYS", "INFO"};
    for (int i = 0; i < 5; ++i) {
        controls.push_back({e::kAddressSection + i, CC::MetaButton, QRect(20 + i * 120, 36, 116, 28), sections[i]});
    }
    // Name fields are added from the top row down: the family name, then first and last names,
    // then phone and e-mail, then the section controls.
    addField(controls, e::kFamilyNameLabel, e::kFamilyName, "Last Name", QRect(20, 90, 390, 22));
    addField(controls, e::kFirstNameLabel, e::kFirstName, "First Name", QRect(20, 136, 190, 22));
    addField(controls, e::kLastNameLabel, e::kLastName, "Last Name", QRect(220, 136, 190, 22));
    addField(controls, e::kPhoneLabel, e::kPhone, "Phone #", QRect(20, 182, 190, 22));
    addField(controls, e::kEmailLabel, e::kEmail, "E-Mail Address", QRect(220, 182, 190, 22));
    addAddressSection(controls);
    addDateSection(controls);
    addHolidaysAndInfo(controls);
    // The member list and the page buttons form the right-hand column at x=430.
    const std::vector<ControlTemplate> buttons{
        {e::kMembers, CC::PersonListBox, QRect(430, 76, 190, 150), "", kHidden},
        {e::kAddMember, CC::MetaButton, QRect(430, 234, 190, 28), "ADD MEMBER", kHidden},
        {e::kGetExisting, CC::MetaButton, QRect(430, 266, 190, 28), "GET EXISTING", kHidden},
        {e::kChangeToIndividual, CC::MetaButton, QRect(430, 298, 190, 28), "TO INDIVIDUAL", kHidden},
        {e::kChangeToFamily, CC::MetaButton, QRect(430, 298, 190, 28), "TO FAMILY", kHidden},
        {e::kDelete, CC::MetaButton, QRect(430, 330, 190, 28), "DELETE"},
        {ids::kOk, CC::MetaButton, QRect(430, 394, 92, 32), "Done"},
        {ids::kCancel, CC::MetaButton, QRect(528, 394, 92, 32), "Cancel"},
    };
    controls.insert(controls.end(), buttons.begin(), buttons.end());
    addBottomStrip(controls, true);
    return DialogTemplate{e::kTemplate,       QRect(0, 0, 640, 480), "Address Book", kDialogWindowClass, 101, 0,
                          std::move(controls)};
}

DialogTemplate makePickerTemplate()
{
    namespace p = ids::book::picker;
    // The picker reuses the index's title id and its margin and ruled-area layout, shifted up to
    // y=46.
    std::vector<ControlTemplate> controls{
        {ids::book::index::kTitle, CC::ColorStatic, QRect(20, 8, 600, 30), "Select People for Note", kCentred},
        {p::kMargin, CC::Placeholder, QRect(20, 46, 40, 336), ""},
        {p::kRuledArea, CC::Placeholder, QRect(60, 46, 560, 336), ""},
        {p::kList, CC::PersonListBox, QRect(80, 54, 500, 320), "", static_cast<uint32_t>(CS::MultiSelect) | kField},
        {ids::kOk, CC::MetaButton, QRect(390, 394, 110, 32), "OK"},
        {ids::kCancel, CC::MetaButton, QRect(510, 394, 110, 32), "Cancel"},
    };
    addBottomStrip(controls, true);
    return DialogTemplate{
        p::kTemplate, QRect(0, 0, 640, 480), "Select People for Note", kDialogWindowClass, 101, 0, std::move(controls)};
}

DialogTemplate makeGetPersonTemplate()
{
    namespace g = ids::book::getPerson;
    std::vector<ControlTemplate> controls{
        {ids::book::index::kTitle, CC::ColorStatic, QRect(20, 8, 600, 30), "Get Existing Person", kCentred},
        {g::kList, CC::PersonListBox, QRect(80, 54, 480, 320), "", static_cast<uint32_t>(CS::MultiSelect) | kField},
        {ids::kOk, CC::MetaButton, QRect(370, 384, 130, 42), "Move To\nFamily"},
        {ids::kCancel, CC::MetaButton, QRect(510, 390, 110, 32), "Cancel"},
    };
    addBottomStrip(controls, true);
    return DialogTemplate{g::kTemplate,       QRect(0, 0, 640, 480), "Get Existing Person", kDialogWindowClass, 101, 0,
                          std::move(controls)};
}

} // namespace

const DialogTemplate& getPersonTemplate()
{
    // The static is built on the first call (C++ guarantees this initialisation happens once) and
    // lives until the program ends, so the returned reference stays valid for any caller.
    static const DialogTemplate shared = makeGetPersonTemplate();
    return shared;
}

const DialogTemplate& bookIndexTemplate()
{
    static const DialogTemplate shared = makeIndexTemplate();
    return shared;
}

const DialogTemplate& bookEditTemplate()
{
    static const DialogTemplate shared = makeEditTemplate();
    return shared;
}

const DialogTemplate& selectPeopleTemplate()
{
    static const DialogTemplate shared = makePickerTemplate();
    return shared;
}
