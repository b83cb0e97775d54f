/*
 * Control ids and template numbers of the address book's four screens, one nested namespace per
 * screen, with the letter tabs shared by the index and the editor. The templates in
 * BookTemplates.cpp create controls under these ids, and the dialogs find controls and dispatch
 * commands by the same values. An id only has to be unique within its own template, so values
 * repeat across screens: 1277 is the ruled area on both the index and the picker, while 1290 is
 * the margin on those screens but the Address section button in the editor.
 */
#pragma once

// The controls of the address book's screens: the index (template 103), the page editor
// (template 110) and the people picker (template 132).

namespace ids::book {

// Shared by the index and the page editor.
inline constexpr int kFirstTab = 1278; // the twelve letter tabs, 1278 to 1289
// The tab ids form one run, so a tab's index is its id minus kFirstTab. The run has twelve ids,
// matching kBookTabCount, which addTabs and CBookEditDlg::onCommand both depend on.
inline constexpr int kLastTab = 1289;

namespace index {
    // The number the index's DialogTemplate is built with.
    inline constexpr int kTemplate = 103;
    inline constexpr int kTitle = 1201;
    inline constexpr int kEntryArea = 1277;
    inline constexpr int kMargin = 1290;
    inline constexpr int kUp = 1266;
    inline constexpr int kDown = 1267;
    inline constexpr int kAddIndividual = 1086;
    inline constexpr int kAddFamily = 1268;
    inline constexpr int kPrint = 1050;
} // namespace index

namespace edit {
    inline constexpr int kTemplate = 110;
    inline constexpr int kFirstNameLabel = 1103;
    inline constexpr int kFirstName = 1218;
    inline constexpr int kLastNameLabel = 1106;
    inline constexpr int kLastName = 1022;
    inline constexpr int kFamilyNameLabel = 1104;
    inline constexpr int kFamilyName = 1225;
    inline constexpr int kPhoneLabel = 1125;
    inline constexpr int kPhone = 1030;
    inline constexpr int kEmailLabel = 1127;
    inline constexpr int kEmail = 1031;
    inline constexpr int kMailingNameLabel = 1107;
    inline constexpr int kMailingName = 1024;
    inline constexpr int kAltMailingNameLabel = 1109;
    inline constexpr int kAltMailingName = 1028;
    inline constexpr int kStreet1Label = 1105;
    inline constexpr int kStreet1 = 1023;
    inline constexpr int kStreet2Label = 1108;
    inline constexpr int kStreet2 = 1032;
    inline constexpr int kCityLabel = 1121;
    inline constexpr int kCity = 1025;
    inline constexpr int kStateLabel = 1122;
    inline constexpr int kState = 1026;
    inline constexpr int kZipLabel = 1123;
    inline constexpr int kZip = 1027;
    inline constexpr int kCountryLabel = 1124;
    inline constexpr int kCountry = 1029;
    // The five section buttons use the consecutive ids 1290 to 1294, in the order Address,
    // Birthday, Anniversary, Holidays, Info. makeEditTemplate creates them as kAddressSection + i,
    // and onCommand maps them back to sections by subtraction, so this order must stay as it is.
    inline constexpr int kAddressSection = 1290;
    inline constexpr int kBirthdaySection = 1291;
    inline constexpr int kAnniversarySection = 1292;
    inline constexpr int kHolidaysSection = 1293;
    inline constexpr int kInfoSection = 1294;
    inline constexpr int kEnterDate = 1295;
    inline constexpr int kYearKnown = 1302;
    inline constexpr int kMonthBack = 1296;
    inline constexpr int kMonthOn = 1297;
    inline constexpr int kDayBack = 1298;
    inline constexpr int kDayOn = 1299;
    inline constexpr int kYearBack = 1300;
    inline constexpr int kYearOn = 1301;
    inline constexpr int kMonth = 1137;
    inline constexpr int kDay = 1303;
    inline constexpr int kYear = 1304;
    inline constexpr int kRemind = 1138;
    inline constexpr int kNoticeDown = 1305;
    inline constexpr int kNoticeUp = 1126;
    inline constexpr int kNotice = 1306;
    inline constexpr int kDaysBefore = 1307;
    inline constexpr int kTheDate = 1308;
    inline constexpr int kInfo = 1309;
    inline constexpr int kInfoUp = 1258;
    inline constexpr int kInfoDown = 1259;
    inline constexpr int kInfoLabel = 1128;
    inline constexpr int kMembers = 1314;
    inline constexpr int kSharedWithLabel = 1129;
    inline constexpr int kSharedWith = 1223;
    inline constexpr int kHolidays = 1008;
    inline constexpr int kHolidaysLabel = 1311;
    inline constexpr int kRemindMeLabel = 1312;
    inline constexpr int kNoticeLabel = 1313;
    // The page buttons use the small ids 4 to 8. kChangeToFamily and kChangeToIndividual are given
    // the same rectangle in the template, and showViewControls makes at most one of them visible.
    inline constexpr int kDelete = 5;
    inline constexpr int kAddMember = 4;
    inline constexpr int kChangeToFamily = 6;
    inline constexpr int kChangeToIndividual = 7;
    inline constexpr int kGetExisting = 8;
} // namespace edit

namespace picker {
    inline constexpr int kTemplate = 132;
    inline constexpr int kList = 1002;
    // Uses the same values as the index's entry area and margin. The picker template also reuses
    // the index's kTitle id for its heading.
    inline constexpr int kRuledArea = 1277;
    inline constexpr int kMargin = 1290;
} // namespace picker

namespace getPerson {
    // The Get Existing Person screen has no ruled area or margin, so the list box is its only
    // control id apart from the shared title and buttons.
    inline constexpr int kTemplate = 142;
    inline constexpr int kList = 1245;
} // namespace getPerson

} // namespace ids::book
