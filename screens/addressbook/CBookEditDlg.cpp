/*
 * The address book's page editor. One dialog edits an individual page, a family's household data,
 * or one member of a family, and switches between these three views without closing. The view
 * decides which name fields and page buttons are visible. The five section buttons then show one
 * of the overlapping control sets. Edits are held in fields_, the two CPageDate objects, holidays_
 * and spouse_ until commit writes them to the model. commit runs before each step that switches
 * record or changes page structure through pages_. Done, Cancel and the letter tabs go through
 * leave, which checks names and may remove the page or its nameless members before closing.
 */
#include "CBookEditDlg.h"

#include "BookIds.h"
#include "BookTemplates.h"
#include "CArrowButton.h"
#include "CDataModel.h"
#include "CGetPersonDlg.h"
#include "CHolidayListBox.h"
#include "CMetaButton.h"
#include "CMyEdit.h"
#include "CPersonListBox.h"
#include "CPlannerContext.h"
#include "CScreens.h"
#include "CSharedFonts.h"
#include "ControlContent.h"
#include "ControlIds.h"
#include "DateText.h"
#include "MessageBox.h"
#include "ScreenColours.h"

#include <array>
#include <vector>

namespace e = ids::book::edit;

namespace {

// String ids for the dialog's messages and captions, given to ShowMessage or stringText. kRemindMe
// and kRemindMeFor are the two captions of the remind check box, chosen by whether reminding is
// on.
constexpr int kRemindMe = 5208;
constexpr int kRemindMeFor = 5209;
constexpr int kRemindersAttached = 5200;
constexpr int kRemovePerson = 5201;
constexpr int kNoValidName = 5204;
constexpr int kDeleteFamily = 5267;
constexpr int kFamilyFull = 5270;
constexpr int kNoFamilyName = 5291;
constexpr int kNobodyOutside = 5297;
constexpr int kMembersWithoutNames = 5292;
constexpr int kMoveOutOfFamily = 5415;
constexpr int kNameBeforeMoving = 5416;
constexpr int kInvalidYear = 5441;

// Labels and fields on the design grid: a phone number of 26 characters fits its field whole.
constexpr int kFieldTextHeight = 13;

// The captions of the date section: enter-date box, year box, the date's name, and the question
// asked of the untouched default date.
struct DateCaptions {
    int enterDate;
    int yearKnown;
    int theDate;
    int defaultQuestion;
};
// The birthday and anniversary caption sets, chosen by the shown section in showDate and by the
// definition id in commitDate.
constexpr DateCaptions kBirthdayCaptions{5429, 5428, 5430, 5439};
constexpr DateCaptions kAnniversaryCaptions{5432, 5431, 5433, 5440};

// The hint string id for each control. Several controls share a hint: the notice number and its
// two captions use 4229, and both info arrows use 4020. The letter tabs and the enter-date box get
// their hints in setupControls and showDate instead.
constexpr std::array kHints{
    ControlHint{e::kFirstName, 4200},
    ControlHint{e::kFirstNameLabel, 4271},
    ControlHint{e::kLastNameLabel, 4270},
    ControlHint{e::kFamilyNameLabel, 4218},
    ControlHint{e::kPhoneLabel, 4269},
    ControlHint{e::kEmailLabel, 4268},
    ControlHint{e::kMailingNameLabel, 4267},
    ControlHint{e::kAltMailingNameLabel, 4216},
    ControlHint{e::kStreet1Label, 4266},
    ControlHint{e::kStreet2Label, 4265},
    ControlHint{e::kCityLabel, 4264},
    ControlHint{e::kStateLabel, 4263},
    ControlHint{e::kZipLabel, 4262},
    ControlHint{e::kCountryLabel, 4261},
    ControlHint{e::kHolidaysLabel, 4223},
    ControlHint{e::kRemindMeLabel, 4222},
    ControlHint{e::kNoticeLabel, 4221},
    ControlHint{e::kInfoLabel, 4226},
    ControlHint{e::kLastName, 4201},
    ControlHint{e::kFamilyName, 4217},
    ControlHint{e::kPhone, 4202},
    ControlHint{e::kEmail, 4273},
    ControlHint{e::kMailingName, 4274},
    ControlHint{e::kAltMailingName, 4215},
    ControlHint{e::kStreet1, 4203},
    ControlHint{e::kStreet2, 4204},
    ControlHint{e::kCity, 4205},
    ControlHint{e::kState, 4206},
    ControlHint{e::kZip, 4207},
    ControlHint{e::kCountry, 4208},
    ControlHint{e::kAddressSection, 4256},
    ControlHint{e::kBirthdaySection, 4259},
    ControlHint{e::kAnniversarySection, 4260},
    ControlHint{e::kHolidaysSection, 4258},
    ControlHint{e::kInfoSection, 4257},
    ControlHint{e::kYearKnown, 4242},
    ControlHint{e::kMonthBack, 4241},
    ControlHint{e::kMonthOn, 4240},
    ControlHint{e::kDayBack, 4237},
    ControlHint{e::kDayOn, 4236},
    ControlHint{e::kYearBack, 4239},
    ControlHint{e::kYearOn, 4238},
    ControlHint{e::kMonth, 4234},
    ControlHint{e::kDay, 4235},
    ControlHint{e::kYear, 4233},
    ControlHint{e::kRemind, 4230},
    ControlHint{e::kNoticeDown, 4228},
    ControlHint{e::kNoticeUp, 4227},
    ControlHint{e::kNotice, 4229},
    ControlHint{e::kDaysBefore, 4229},
    ControlHint{e::kTheDate, 4229},
    ControlHint{e::kInfo, 4209},
    ControlHint{e::kInfoUp, 4020},
    ControlHint{e::kInfoDown, 4020},
    ControlHint{e::kMembers, 4219},
    ControlHint{e::kSharedWith, 4224},
    ControlHint{e::kSharedWithLabel, 4225},
    ControlHint{e::kHolidays, 4220},
    ControlHint{e::kDelete, 4211},
    ControlHint{e::kAddMember, 4214},
    ControlHint{e::kChangeToFamily, 4213},
    ControlHint{e::kChangeToIndividual, 4212},
    ControlHint{e::kGetExisting, 4210},
    ControlHint{ids::kOk, 4014},
    ControlHint{ids::kCancel, 4019},
};

// Returns the control ids a section shows. Birthday and Anniversary return the same list because
// one set of date controls displays whichever date is shown. The info arrows and the shared-with
// controls are in no list, so showSection hides them separately.
const std::vector<int>& sectionControls(CBookEditDlg::Section section)
{
    static const std::vector<int> address{
        e::kMailingNameLabel, e::kMailingName, e::kAltMailingNameLabel, e::kAltMailingName,
        e::kStreet1Label,     e::kStreet1,     e::kStreet2Label,        e::kStreet2,
        e::kCityLabel,        e::kCity,        e::kStateLabel,          e::kState,
        e::kZipLabel,         e::kZip,         e::kCountryLabel,        e::kCountry};
    static const std::vector<int> date{e::kEnterDate,  e::kYearKnown, e::kMonthBack,  e::kMonth,    e::kMonthOn,
                                       e::kDayBack,    e::kDay,       e::kDayOn,      e::kYearBack, e::kYear,
                                       e::kYearOn,     e::kRemind,    e::kNoticeDown, e::kNotice,   e::kNoticeUp,
                                       e::kDaysBefore, e::kTheDate};
    static const std::vector<int> holidays{e::kHolidaysLabel, e::kRemindMeLabel, e::kNoticeLabel, e::kHolidays};
    static const std::vector<int> info{e::kInfoLabel, e::kInfo};
    switch (section) {
    case CBookEditDlg::Section::Address:
        return address;
    case CBookEditDlg::Section::Birthday:
    case CBookEditDlg::Section::Anniversary:
        return date;
    case CBookEditDlg::Section::Holidays:
        return holidays;
    case CBookEditDlg::Section::Info:
        // Info leaves the switch so that every path ends with a return.
        break;
    }
    return info;
}

bool blank(const std::string& text)
{
    // True for an empty string and for one holding only spaces and tabs. For example, " \t" is
    // blank, while " A" is not.
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

// The page and person are kept as pointers because changeToIndividual and showView can move the
// dialog to another page or person.
CBookEditDlg::CBookEditDlg(CPlannerContext& context, CMainDialog* parent, Mode mode, CFamily& page, CPerson* person)
    : CMainDialog(&bookEditTemplate(), parent, true, &context), context_(context), pages_(context.model()),
      reminders_(context.notes(), context.model().definitions, context.holidayDates()),
      shared_(context.model().people, context.notes(), reminders_), mode_(mode), page_(&page), person_(person),
      pageId_(page.id)
{
    setPictureId(kPicture);
    setHelpIndex(4);
}

void CBookEditDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    // Hints, fonts, standard buttons and layout are set up before fields_.setup, and fields_ is
    // ready before showView fills it.
    setHints(kHints);
    setupControls();
    setupStandardButtons(true);
    layoutControls(true);
    fields_.setup();
    // On a real family, a person who is not the household entry opens the member view. Otherwise
    // the family view opens with the page's entry person. Individual pages open on person_.
    if (page_->isRealFamily()) {
        const bool member = person_ != nullptr && !person_->isHouseholdEntry();
        showView(member ? View::Member : View::Family,
                 member ? person_ : context_.model().people.lookup(page_->entryPersonId));
    } else {
        showView(View::Individual, person_);
    }
    // The first field of the view opened: the family name on a family page, the first name
    // otherwise.
    control(page_->isRealFamily() ? e::kFamilyName : e::kFirstName)->setFocus();
}

void CBookEditDlg::setupControls()
{
    const QFont& buttons = CSharedFonts::font(CSharedFonts::kStandardButtons);
    const QFont fields = CSharedFonts::text(kFieldTextHeight);
    for (const ControlTemplate& item : bookEditTemplate().controls) {
        switch (item.controlClass) {
        case ControlClass::MetaButton:
        case ControlClass::StateButton:
            control(item.id)->setFont(buttons);
            break;
        case ControlClass::CheckBox:
            control(item.id)->setFont(CSharedFonts::font(CSharedFonts::kText));
            break;
        default:
            // Every other control gets the 13-pixel field font, except the hint line, which keeps
            // its own font.
            if (item.id != ids::kHintLine) control(item.id)->setFont(fields);
            break;
        }
    }
    for (int tab = ids::book::kFirstTab; tab <= ids::book::kLastTab; ++tab) {
        // All twelve tabs share the same two pictures and the same hint.
        controlAs<CMetaButton>(tab)->setPictures(10069, 10068);
        controlAs<CMetaButton>(tab)->setHintId(4244);
    }
    const std::array<std::pair<int, int>, 10> arrows{{{e::kMonthBack, CArrowButton::Left},
                                                      {e::kMonthOn, CArrowButton::Right},
                                                      {e::kDayBack, CArrowButton::Left},
                                                      {e::kDayOn, CArrowButton::Right},
                                                      {e::kYearBack, CArrowButton::Left},
                                                      {e::kYearOn, CArrowButton::Right},
                                                      {e::kNoticeDown, CArrowButton::Left},
                                                      {e::kNoticeUp, CArrowButton::Right},
                                                      {e::kInfoUp, CArrowButton::Up},
                                                      {e::kInfoDown, CArrowButton::Down}}};
    for (const auto& [id, direction] : arrows) {
        controlAs<CArrowButton>(id)->setDirection(direction);
    }
    // The info edit is scrolled by the up and down arrows beside it.
    controlAs<CMyEdit>(e::kInfo)->setScrollArrows(controlAs<CArrowButton>(e::kInfoUp),
                                                  controlAs<CArrowButton>(e::kInfoDown));
    auto* holidayList = controlAs<CHolidayListBox>(e::kHolidays);
    holidayList->setFont(CSharedFonts::font(CSharedFonts::kListBox));
    holidayList->setBackgroundColour(colours::kHolidayListBackground);
    // holidays_ and spouse_ are created here, once the controls exist, because they work on the
    // holiday and shared-with list boxes.
    holidays_ = std::make_unique<CPageHolidays>(*holidayList, context_.model().definitions, reminders_);
    auto* sharedWith = controlAs<CPersonListBox>(e::kSharedWith);
    sharedWith->setFont(CSharedFonts::font(CSharedFonts::kListBox));
    spouse_ = std::make_unique<CPageSpouse>(*sharedWith, *control(e::kSharedWithLabel),
                                            [this] { anniversaryChanged_ = true; });
    if (auto* members = controlAs<CPersonListBox>(e::kMembers)) {
        members->setFont(CSharedFonts::font(CSharedFonts::kListBox));
        members->setMarkStyle(COwnerDrawListBox::MarkStyle::Radio);
        // A click on the member list calls memberClicked, which may commit the current record and
        // switch view.
        connect(members, &QListWidget::itemClicked, this, [this] { memberClicked(); });
    }
}

// --- Views and sections ---------------------------------------------------------------------------

void CBookEditDlg::showView(View view, CPerson* person)
{
    // The previous person's holiday state is dropped. The family view loads household fields; the
    // other views load the person's fields and both dates.
    view_ = view;
    person_ = person;
    holidays_->forget();
    if (view == View::Family) {
        fields_.showFamily(*page_, *person_);
    } else {
        fields_.showPerson(*person_, *page_);
        loadDates(*person_);
    }
    showViewControls();
    if (page_->isRealFamily()) fillMembers();
    // The current section is kept if the new view offers it. Otherwise the member view falls back
    // to Birthday and the other views to Address. For example, going from the family view on
    // Address to a member opens Birthday.
    showSection(sectionAvailable(section_) ? section_ : (view == View::Member ? Section::Birthday : Section::Address));
}

void CBookEditDlg::showViewControls()
{
    const bool individual = view_ == View::Individual;
    const bool family = view_ == View::Family;
    const bool member = view_ == View::Member;
    // Each entry is a control id and whether it is visible. The member view hides the Address
    // section because that view offers none. The individual view hides the member list and its
    // buttons. Only a member can be changed to an individual, and only an individual to a family.
    const std::array<std::pair<int, bool>, 12> shown{{{e::kFamilyNameLabel, !individual},
                                                      {e::kFamilyName, !individual},
                                                      {e::kFirstNameLabel, !family},
                                                      {e::kFirstName, !family},
                                                      {e::kLastNameLabel, !family},
                                                      {e::kLastName, !family},
                                                      {e::kMembers, !individual},
                                                      {e::kAddMember, !individual},
                                                      {e::kGetExisting, !individual},
                                                      {e::kChangeToIndividual, member},
                                                      {e::kChangeToFamily, individual},
                                                      {e::kAddressSection, !member}}};
    for (const auto& [id, visible] : shown) {
        control(id)->setVisible(visible);
    }
    // In the member view the family name stays visible but cannot be edited.
    controlAs<CMyEdit>(e::kFamilyName)->setReadOnlyField(member);
    control(e::kBirthdaySection)->setVisible(!family);
    control(e::kAnniversarySection)->setVisible(!family);
}

bool CBookEditDlg::sectionAvailable(Section section) const
{
    switch (section) {
    case Section::Address:
        return view_ != View::Member;
    case Section::Birthday:
    case Section::Anniversary:
        return view_ != View::Family;
    case Section::Holidays:
    case Section::Info:
        break;
    }
    return true;
}

void CBookEditDlg::showSection(Section section)
{
    // Every section's controls are hidden first, so the sets that overlap in the shared area never
    // show together.
    for (const Section each :
         {Section::Address, Section::Birthday, Section::Anniversary, Section::Holidays, Section::Info}) {
        for (const int id : sectionControls(each)) {
            control(id)->hide();
        }
    }
    for (const int id : {e::kInfoUp, e::kInfoDown, e::kSharedWithLabel, e::kSharedWith}) {
        control(id)->hide();
    }
    section_ = section;
    if (section == Section::Birthday || section == Section::Anniversary) {
        // The date sections are shown through showDate, which decides each control's visibility
        // from the date's state.
        showDate();
        return;
    }
    for (const int id : sectionControls(section)) {
        control(id)->show();
    }
    // Holidays are shown for person_; in the family view that is the household entry person.
    if (section == Section::Holidays) holidays_->show(person_->id);
    // The alternate mailing name appears only on the Address section of the family view.
    const bool altShown = section == Section::Address && view_ == View::Family;
    control(e::kAltMailingNameLabel)->setVisible(altShown);
    control(e::kAltMailingName)->setVisible(altShown);
}

void CBookEditDlg::switchSection(Section section)
{
    // Does nothing for the current section, for a section the view lacks, or when the typed year
    // is invalid (yearCheck shows the message). The typed year is stored before showSection can
    // redraw the year field.
    if (section == section_ || !sectionAvailable(section) || !yearCheck()) return;
    readTypedYear();
    showSection(section);
}

// --- Dates ----------------------------------------------------------------------------------------

bool CBookEditDlg::dateSectionShown() const
{
    return section_ == Section::Birthday || section_ == Section::Anniversary;
}

CPageDate& CBookEditDlg::shownDate()
{
    // Returns the birthday for every section other than Anniversary; callers that need a date
    // section check dateSectionShown first.
    return section_ == Section::Anniversary ? anniversary_ : birthday_;
}

void CBookEditDlg::loadDates(const CPerson& person)
{
    const CReminder* birthday = reminders_.dateNote(person.id, CEvent::kBirthdayId);
    const CReminder* anniversary = reminders_.dateNote(person.id, CEvent::kAnniversaryId);
    // With no reminder, the remind box starts unchecked and the notice starts at kFewestNoticeDays
    // + 6 days.
    birthday_.load(person.birthday, birthday != nullptr && birthday->remind == 1,
                   birthday != nullptr ? birthday->noticeDays : CPageDate::kFewestNoticeDays + 6);
    anniversary_.load(person.anniversary, anniversary != nullptr && anniversary->remind == 1,
                      anniversary != nullptr ? anniversary->noticeDays : CPageDate::kFewestNoticeDays + 6);
    spouse_->load(shared_.partner(person.id));
    // Loading a person clears both changed flags and both confirmed flags, so the default-date
    // question can be asked again for that person.
    birthdayChanged_ = anniversaryChanged_ = false;
    birthdayConfirmed_ = anniversaryConfirmed_ = false;
}

void CBookEditDlg::showDate()
{
    const CPageDate& date = shownDate();
    const DateCaptions& captions = section_ == Section::Anniversary ? kAnniversaryCaptions : kBirthdayCaptions;
    setControlText(control(e::kEnterDate), stringText(captions.enterDate));
    setControlText(control(e::kYearKnown), stringText(captions.yearKnown));
    setControlText(control(e::kTheDate), stringText(captions.theDate));
    setControlChecked(control(e::kEnterDate), date.entered());
    setControlChecked(control(e::kYearKnown), date.yearKnown());
    setControlChecked(control(e::kRemind), date.remind());
    setControlText(control(e::kRemind), stringText(date.remind() ? kRemindMeFor : kRemindMe));
    setControlText(control(e::kMonth), QString::fromStdString(monthName(date.month(), false)));
    setControlText(control(e::kDay), QString::number(date.day()));
    setControlText(control(e::kYear), QString::number(date.year()));
    setControlText(control(e::kNotice), QString::number(date.noticeDays()));
    control(e::kEnterDate)->show();
    // The enter-date box's hint follows the section: 4245 for the anniversary, 4243 for the
    // birthday.
    dynamic_cast<HintSource*>(control(e::kEnterDate))->setHintId(section_ == Section::Anniversary ? 4245 : 4243);
    for (const int id :
         {e::kYearKnown, e::kMonthBack, e::kMonth, e::kMonthOn, e::kDayBack, e::kDay, e::kDayOn, e::kRemind}) {
        // Visibility is nested. Month, day, year-known and remind need a date entered; the year
        // controls also need the year known; the notice controls also need remind. For example,
        // entered with the year unknown and remind on shows the notice controls but hides the
        // year.
        control(id)->setVisible(date.entered());
    }
    for (const int id : {e::kYearBack, e::kYear, e::kYearOn}) {
        control(id)->setVisible(date.entered() && date.yearKnown());
    }
    for (const int id : {e::kNoticeDown, e::kNotice, e::kNoticeUp, e::kDaysBefore, e::kTheDate}) {
        control(id)->setVisible(date.entered() && date.remind());
    }
    // The shared-with list is shown only for an entered anniversary in the member view.
    spouse_->show(section_ == Section::Anniversary && view_ == View::Member && date.entered(), *page_, *person_);
}

// The typed year, when a year is being entered: refused years leave 1960 in the field.
bool CBookEditDlg::readTypedYear()
{
    CPageDate& date = shownDate();
    // Returns true when there is no year field to read, and also when the typed text equals the
    // stored year, which leaves the changed flag unset.
    if (!dateSectionShown() || !date.entered() || !date.yearKnown()) return true;
    const QString typed = fields_.text(e::kYear);
    if (typed == QString::number(date.year())) return true;
    (section_ == Section::Anniversary ? anniversaryChanged_ : birthdayChanged_) = true;
    // takeYear decides whether the text is accepted. The field is then rewritten with the date's
    // year either way, so refused text disappears from the field.
    const bool accepted = date.takeYear(typed.toStdString());
    setControlText(control(e::kYear), QString::number(date.year()));
    return accepted;
}

bool CBookEditDlg::yearCheck()
{
    const CPageDate& date = shownDate();
    if (!dateSectionShown() || !date.entered() || !date.yearKnown()) return true;
    // Only checks the typed year without storing it. On a refused year it warns and puts focus on
    // the year field.
    if (CPageDate::yearAccepted(fields_.text(e::kYear).toStdString())) return true;
    ShowMessage(this, kInvalidYear, MessageStyle::kOk | MessageStyle::kIconExclamation);
    control(e::kYear)->setFocus();
    return false;
}

// Any date control first takes the year typed so far, which the date shown again would overwrite.
void CBookEditDlg::stepDate(int commandId)
{
    CPageDate& date = shownDate();
    // The typed year is taken first, because showDate at the end would overwrite the field.
    readTypedYear();
    switch (commandId) {
    case e::kEnterDate:
        date.setEntered(!date.entered());
        break;
    case e::kYearKnown:
        date.setYearKnown(!date.yearKnown());
        break;
    case e::kMonthBack:
    case e::kMonthOn:
        date.stepMonth(commandId == e::kMonthOn ? 1 : -1);
        break;
    case e::kDayBack:
    case e::kDayOn:
        date.stepDay(commandId == e::kDayOn ? 1 : -1);
        break;
    case e::kYearBack:
    case e::kYearOn:
        date.stepYear(commandId == e::kYearOn ? 1 : -1);
        break;
    case e::kRemind:
        date.setRemind(!date.remind());
        break;
    default:
        // The notice arrows are the only remaining commands routed here; Up adds a day and Down
        // takes one away.
        date.stepNotice(commandId == e::kNoticeUp ? 1 : -1);
        break;
    }
    (section_ == Section::Anniversary ? anniversaryChanged_ : birthdayChanged_) = true;
    showDate();
}

// --- Committing -----------------------------------------------------------------------------------

void CBookEditDlg::commit()
{
    // The typed year is read first so that it counts as a change. Returns early without marking
    // the file when the fields, the dates and the holidays are all unchanged.
    readTypedYear();
    const bool datesChanged = birthdayChanged_ || anniversaryChanged_;
    if (!fields_.modified() && !datesChanged && !holidays_->changed()) return;
    holidays_->commit();
    if (view_ == View::Family) {
        fields_.commitFamily(*page_, *person_);
    } else {
        // Person fields are written only when edited; the last argument tells commitPerson whether
        // the page is an individual's. Dates are checked in every non-family view.
        if (fields_.modified()) fields_.commitPerson(*person_, *page_, view_ == View::Individual);
        commitDates(*person_);
    }
    changed();
}

void CBookEditDlg::commitDates(CPerson& person)
{
    commitDate(person, CEvent::kBirthdayId, birthday_, birthdayChanged_, birthdayConfirmed_);
    commitDate(person, CEvent::kAnniversaryId, anniversary_, anniversaryChanged_, anniversaryConfirmed_);
}

void CBookEditDlg::commitDate(CPerson& person, uint16_t definitionId, CPageDate& date, bool& dateChanged,
                              bool& confirmed)
{
    if (!dateChanged) return;
    // An entered date still at its default value asks once for confirmation. Yes is remembered
    // until the next loadDates; No clears the date and redraws it if it is on screen. The date is
    // stored in either case.
    if (date.entered() && date.isDefault() && !confirmed) {
        const DateCaptions& captions = definitionId == CEvent::kBirthdayId ? kBirthdayCaptions : kAnniversaryCaptions;
        if (ShowMessage(this, captions.defaultQuestion, MessageStyle::kYesNo | MessageStyle::kIconQuestion) ==
            MessageResult::kYes) {
            confirmed = true;
        } else {
            date.setEntered(false);
            if (dateSectionShown()) showDate();
        }
    }
    const uint32_t stored = date.storedDate();
    const auto notice = static_cast<uint16_t>(date.noticeDays());
    // The anniversary goes through shared_ together with the partner chosen in spouse_. The
    // birthday is stored on the person and as that person's date reminder.
    if (definitionId == CEvent::kAnniversaryId) {
        shared_.commit(person, stored, date.remind(), notice, spouse_->partner());
    } else {
        person.birthday = stored;
        reminders_.setDateNote(person.id, definitionId, stored, date.remind(), notice);
    }
    // Clearing the flag stops a later commit from writing the same date again.
    dateChanged = false;
}

void CBookEditDlg::changed()
{
    context_.markModified();
}

// --- Members --------------------------------------------------------------------------------------

void CBookEditDlg::fillMembers()
{
    auto* list = controlAs<CPersonListBox>(e::kMembers);
    list->clear();
    // The first row stands for the household, using the page name or "(family)", and carries the
    // entry person's id. The rows after it are the members. The row of person_ is selected, or the
    // family row when person_ is not among the members.
    const QString familyLine = page_->name.empty() ? QStringLiteral("(family)") : QString::fromStdString(page_->name);
    int selected = list->addPerson(familyLine, page_->entryPersonId, true);
    for (const auto& [id, member] : page_->members.entries()) {
        if (member->isHouseholdEntry()) continue;
        const int row = list->addPerson(QString::fromStdString(CPersonList::displayName(*member, false)), id, false);
        if (member == person_) selected = row;
    }
    list->setCurrentRow(selected);
}

void CBookEditDlg::memberClicked()
{
    auto* list = controlAs<CPersonListBox>(e::kMembers);
    const int row = list->currentRow();
    // Each row holds a person id. Clicking the person already shown does nothing. An invalid year
    // refills the list so the old selection returns.
    CPerson* chosen = context_.model().people.lookup(static_cast<uint16_t>(list->itemValue(row)));
    if (chosen == nullptr || chosen == person_) return;
    if (!yearCheck()) {
        fillMembers();
        return;
    }
    commit();
    showView(chosen->isHouseholdEntry() ? View::Family : View::Member, chosen);
}

void CBookEditDlg::addMember()
{
    if (!yearCheck()) return;
    // The full-family check comes before commit, so a refused add writes nothing. A null result
    // means no id was left.
    if (CAddressBookPages::memberCount(*page_) >= CAddressBookPages::kMaxMembers) {
        ShowMessage(this, kFamilyFull, MessageStyle::kOk | MessageStyle::kIconExclamation);
        return;
    }
    commit();
    CPerson* member = pages_.addMember(*page_);
    if (member == nullptr) return;
    changed();
    showView(View::Member, member);
    control(e::kFirstName)->setFocus();
}

// People of other pages chosen on Get Existing Person move into this family.
void CBookEditDlg::getExistingPerson()
{
    const CDataModel& model = context_.model();
    // Counting the families from the people is taken here as leaving one person per family for its
    // household entry. When the rest is no more than this family's members, nobody outside is left
    // to choose. For example, 10 people, 2 families and 8 members gives 8 ≤ 8, so the message is
    // shown.
    const size_t members = static_cast<size_t>(CAddressBookPages::memberCount(*page_));
    if (members >= CAddressBookPages::kMaxMembers) {
        ShowMessage(this, kFamilyFull, MessageStyle::kOk | MessageStyle::kIconExclamation);
        return;
    }
    if (model.people.size() - model.households.countFamilies() <= members) {
        ShowMessage(this, kNobodyOutside, MessageStyle::kOk | MessageStyle::kIconInformation);
        return;
    }
    commit();
    CGetPersonDlg picker(context_, this, *page_);
    if (picker.exec() != QDialog::Accepted) return;
    for (const uint16_t id : picker.chosen()) {
        CPerson* person = model.people.lookup(id);
        if (person == nullptr) continue;
        // People are moved in the picker's order. The first refusal shows the family-full message
        // and stops, and the moves already made stay. The file is then marked and the list
        // refilled.
        if (!pages_.moveIntoFamily(*page_, *person)) {
            ShowMessage(this, kFamilyFull, MessageStyle::kOk | MessageStyle::kIconExclamation);
            break;
        }
    }
    changed();
    fillMembers();
}

void CBookEditDlg::changeToFamily()
{
    if (!yearCheck()) return;
    commit();
    if (!pages_.changeToFamily(*page_, *person_)) return;
    changed();
    // The family view opens on Address, which the member view it replaces could not show.
    section_ = Section::Address;
    showView(View::Family, context_.model().people.lookup(page_->entryPersonId));
}

void CBookEditDlg::changeToIndividual()
{
    // Both names are required because the new individual page is named "Last, First" from them.
    for (const int id : {e::kFirstName, e::kLastName}) {
        if (fields_.text(id).isEmpty()) {
            ShowMessage(this, kNameBeforeMoving, MessageStyle::kOk | MessageStyle::kIconExclamation);
            control(id)->setFocus();
            return;
        }
    }
    if (ShowMessage(this, kMoveOutOfFamily, MessageStyle::kYesNo | MessageStyle::kIconQuestion) !=
        MessageResult::kYes) {
        return;
    }
    commit();
    CFamily* own = pages_.moveOutOfFamily(*page_, *person_);
    if (own == nullptr) return;
    changed();
    // The entry person is looked up while the old page is still known to exist.
    CPerson* entry = context_.model().people.lookup(page_->entryPersonId);
    // When no member is left, the old family page is removed and the dialog carries on with the
    // person's new individual page.
    if (CAddressBookPages::memberCount(*page_) == 0) {
        removePage();
        page_ = own;
        pageId_ = own->id;
        showView(View::Individual, person_);
        return;
    }
    showView(View::Family, entry);
}

// --- Deleting -------------------------------------------------------------------------------------

void CBookEditDlg::removePage()
{
    pages_.removePage(page_->id);
    changed();
}

// Asks before a person goes: with notes naming them always, else unless it is a nameless new page.
bool CBookEditDlg::confirmPersonRemoval(const CPerson& person)
{
    const bool hasNotes = reminders_.hasNotes(person.id);
    const bool nameless = fields_.text(e::kFirstName).isEmpty() && fields_.text(e::kLastName).isEmpty();
    // A new individual page whose names are still empty, and that no note names, is removed
    // without asking. In every other case the user is asked, with the stronger question when notes
    // exist.
    if (!hasNotes && nameless && mode_ == Mode::NewIndividual) return true;
    // The name put in the question comes from the record, or from the typed first name when the
    // record has none; it replaces "%s" in the message.
    const QString name =
        person.firstName.empty() ? fields_.text(e::kFirstName) : QString::fromStdString(person.firstName);
    const QString question = stringText(hasNotes ? kRemindersAttached : kRemovePerson).replace("%s", name);
    return ShowMessageText(this, question, MessageStyle::kYesNo | MessageStyle::kIconQuestion) == MessageResult::kYes;
}

void CBookEditDlg::deleteShown()
{
    if (view_ == View::Member) {
        deleteMember();
        return;
    }
    if (view_ == View::Family) {
        // A new family page with no name and no members is deleted without asking.
        const bool untouched = mode_ == Mode::NewFamily && fields_.text(e::kFamilyName).isEmpty() &&
                               CAddressBookPages::memberCount(*page_) == 0;
        const QString question = stringText(kDeleteFamily).replace("%s", fields_.text(e::kFamilyName));
        if (!untouched && ShowMessageText(this, question, MessageStyle::kYesNo | MessageStyle::kIconQuestion) !=
                              MessageResult::kYes) {
            return;
        }
    } else if (!confirmPersonRemoval(*person_)) {
        return;
    }
    // After the page is removed, the dialog closes as accepted.
    removePage();
    QDialog::accept();
}

void CBookEditDlg::deleteMember()
{
    if (!confirmPersonRemoval(*person_)) return;
    pages_.removeMember(*page_, person_->id);
    changed();
    // After a member is deleted, the family view opens with the household entry.
    showView(View::Family, context_.model().people.lookup(page_->entryPersonId));
}

// --- Leaving --------------------------------------------------------------------------------------

bool CBookEditDlg::individualNamesAllowClosing(bool ok)
{
    // Reads the stored names, which commit has just updated when leaving with ok. With both names
    // present, closing is allowed. A new page with neither name is removed silently. Cancel on an
    // existing, unedited page closes without asking. Otherwise the user is asked: Yes removes the
    // page, No keeps the dialog open.
    const bool firstBlank = blank(person_->firstName);
    const bool lastBlank = blank(person_->lastName);
    if (!firstBlank && !lastBlank) return true;
    if (firstBlank && lastBlank && mode_ == Mode::NewIndividual) {
        removePage();
        return true;
    }
    if (!ok && mode_ != Mode::NewIndividual && !fields_.modified()) return true;
    if (ShowMessage(this, kNoValidName, MessageStyle::kYesNo | MessageStyle::kIconQuestion) != MessageResult::kYes) {
        return false;
    }
    removePage();
    return true;
}

bool CBookEditDlg::familyNamesAllowClosing(bool ok)
{
    if (blank(page_->name)) {
        // Cancel on a new family with no name and no members removes it silently. Otherwise a
        // blank family name asks whether to remove the page; No returns focus to the family name
        // field.
        if (!ok && mode_ == Mode::NewFamily && CAddressBookPages::memberCount(*page_) == 0) {
            removePage();
            return true;
        }
        if (ShowMessage(this, kNoFamilyName, MessageStyle::kYesNo | MessageStyle::kIconQuestion) !=
            MessageResult::kYes) {
            control(e::kFamilyName)->setFocus();
            return false;
        }
        removePage();
        return true;
    }
    // The ids are collected first so that removing members does not change the collection being
    // looped over. A member missing either its first or its last name counts as nameless.
    std::vector<uint16_t> nameless;
    for (const auto& [id, member] : page_->members.entries()) {
        if (!member->isHouseholdEntry() && (blank(member->firstName) || blank(member->lastName))) {
            nameless.push_back(id);
        }
    }
    if (nameless.empty()) return true;
    if (ShowMessage(this, kMembersWithoutNames, MessageStyle::kYesNo | MessageStyle::kIconQuestion) !=
        MessageResult::kYes) {
        return false;
    }
    for (const uint16_t id : nameless) {
        pages_.removeMember(*page_, id);
    }
    changed();
    return true;
}

bool CBookEditDlg::namesAllowClosing(bool ok)
{
    return page_->isRealFamily() ? familyNamesAllowClosing(ok) : individualNamesAllowClosing(ok);
}

void CBookEditDlg::leave(bool ok)
{
    if (ok) {
        // Only ok checks the year and commits, so Cancel discards unsaved edits. Commits already
        // made by member switches and page changes stay.
        if (!yearCheck()) return;
        commit();
    }
    if (!namesAllowClosing(ok)) {
        // When closing is refused, the quit request is cleared and the chosen tab is reset to -1,
        // so nothing acts on the tab press that was stopped.
        CScreens::setQuitRequested(false);
        chosenTab_ = -1;
        return;
    }
    if (ok) {
        // The file is marked modified once more on every accepted close.
        changed();
        QDialog::accept();
    } else {
        QDialog::reject();
    }
}

bool CBookEditDlg::onCommand(int commandId)
{
    if (commandId >= ids::book::kFirstTab && commandId <= ids::book::kLastTab) {
        // The tab's index is its id minus kFirstTab (0 to 11). The tab then closes the dialog like
        // Done.
        chosenTab_ = commandId - ids::book::kFirstTab;
        leave(true);
        return true;
    }
    if (commandId >= e::kAddressSection && commandId <= e::kInfoSection) {
        constexpr std::array kSections{Section::Address, Section::Birthday, Section::Anniversary, Section::Holidays,
                                       Section::Info};
        // The section's index is the command id minus kAddressSection; for example, 1292 gives
        // Anniversary.
        switchSection(kSections[static_cast<size_t>(commandId - e::kAddressSection)]);
        return true;
    }
    switch (commandId) {
    case e::kEnterDate:
    case e::kYearKnown:
    case e::kMonthBack:
    case e::kMonthOn:
    case e::kDayBack:
    case e::kDayOn:
    case e::kYearBack:
    case e::kYearOn:
    case e::kRemind:
    case e::kNoticeDown:
    case e::kNoticeUp:
        stepDate(commandId);
        return true;
    case e::kAddMember:
        addMember();
        return true;
    case e::kChangeToFamily:
        changeToFamily();
        return true;
    case e::kChangeToIndividual:
        changeToIndividual();
        return true;
    case e::kDelete:
        deleteShown();
        return true;
    case e::kGetExisting:
        getExistingPerson();
        return true;
    case ids::kOk:
        leave(true);
        return true;
    case ids::kCancel:
        leave(false);
        return true;
    default:
        break;
    }
    // Commands not handled here go to the base dialog.
    return CMainDialog::onCommand(commandId);
}
