#include "CoreStrings.h"

#include <algorithm>
#include <array>

namespace {

// Keep this table sorted by id: lookups are binary searches. A new text goes in at its place.
constexpr std::array kCoreStrings{
    CoreString{5100, "January"},
    CoreString{5101, "February"},
    CoreString{5102, "March"},
    CoreString{5103, "April"},
    CoreString{5104, "May"},
    CoreString{5105, "June"},
    CoreString{5106, "July"},
    CoreString{5107, "August"},
    CoreString{5108, "September"},
    CoreString{5109, "October"},
    CoreString{5110, "November"},
    CoreString{5111, "December"},
    // Short month names; May has none of its own and uses 5104.
    CoreString{5112, "Jan"},
    CoreString{5113, "Feb"},
    CoreString{5114, "Mar"},
    CoreString{5115, "Apr"},
    CoreString{5116, "Jun"},
    CoreString{5117, "Jul"},
    CoreString{5118, "Aug"},
    CoreString{5119, "Sep"},
    CoreString{5120, "Oct"},
    CoreString{5121, "Nov"},
    CoreString{5122, "Dec"},
    // Ordinal endings.
    CoreString{5123, "st"},
    CoreString{5124, "nd"},
    CoreString{5125, "rd"},
    CoreString{5126, "th"},
    CoreString{5127, "Sunday"},
    CoreString{5128, "Monday"},
    CoreString{5129, "Tuesday"},
    CoreString{5130, "Wednesday"},
    CoreString{5131, "Thursday"},
    CoreString{5132, "Friday"},
    CoreString{5133, "Saturday"},
    // Day initials for column heads; weekdays that share a letter share the string.
    CoreString{5134, "S"},
    CoreString{5135, "M"},
    CoreString{5136, "T"},
    CoreString{5137, "W"},
    CoreString{5138, "F"},
    // What heads a person's birthday and anniversary in the address book export.
    CoreString{5148, "Birth."},
    CoreString{5149, "Anniv."},
    // Names of the built-in holiday definitions, the two person dates first.
    CoreString{5150, "Birthday"},
    CoreString{5151, "Anniversary"},
    CoreString{5152, "New Year's Day"},
    CoreString{5153, "Martin Luther King Day"},
    CoreString{5154, "Lincoln's Birthday"},
    CoreString{5155, "Valentine's Day"},
    CoreString{5156, "Ash Wednesday"},
    CoreString{5157, "Presidents' Day"},
    CoreString{5158, "Washington's Birthday"},
    CoreString{5159, "St. Patrick's Day"},
    CoreString{5160, "Palm Sunday"},
    CoreString{5161, "Good Friday"},
    CoreString{5162, "Secretaries Day"},
    CoreString{5163, "Mother's Day"},
    CoreString{5164, "Armed Forces Day"},
    CoreString{5165, "Memorial Day"},
    CoreString{5166, "Flag Day"},
    CoreString{5167, "Father's Day"},
    CoreString{5168, "Independence Day"},
    CoreString{5169, "Friendship Day"},
    CoreString{5170, "Labor Day"},
    CoreString{5171, "Grandparents Day"},
    CoreString{5172, "Citizenship Day"},
    CoreString{5173, "Columbus Day Observed"},
    CoreString{5174, "Columbus Day"},
    CoreString{5175, "Sweetest Day"},
    CoreString{5176, "Boss's Day"},
    CoreString{5177, "United Nations Day"},
    CoreString{5178, "Mother-in-Law's Day"},
    CoreString{5179, "Halloween"},
    CoreString{5180, "Election Day"},
    CoreString{5181, "Veterans Day"},
    CoreString{5182, "Thanksgiving"},
    CoreString{5183, "Christmas"},
    CoreString{5184, "Nurses Day"},
    CoreString{5185, "Kwanzaa"},
    CoreString{5186, "Daylight Saving Time Begins"},
    CoreString{5187, "Daylight Saving Time Ends"},
    CoreString{5188, "Epiphany"},
    CoreString{5189, "Groundhog Day"},
    CoreString{5190, "Eight Hours Day (Aus)"},
    CoreString{5191, "April Fools' Day"},
    CoreString{5192, "Easter Monday (UK & Aus)"},
    CoreString{5193, "Earth Day"},
    CoreString{5194, "St. George's Day (UK)"},
    CoreString{5195, "May Day (UK)"},
    CoreString{5196, "National Day of Prayer"},
    CoreString{5197, "Ascension"},
    CoreString{5198, "Memorial Day Observed"},
    CoreString{5199, "Canada Day (Can)"},
    // Address book exchange: the import's first-line question (%s: the line), the column labels,
    // the duplicate question (%s %s: first and last name) and the skipped empty column.
    CoreString{5246, "Is this string a label or data?\n\n%s"},
    CoreString{5250, "First Name"},
    CoreString{5251, "Street Address2"},
    CoreString{5252, "Last Name"},
    CoreString{5253, "Additional Info"},
    CoreString{5254, "Street Address1"},
    CoreString{5255, "Apt. #"},
    CoreString{5256, "City"},
    CoreString{5257, "State"},
    CoreString{5258, "Zip Code"},
    CoreString{5259, "Country"},
    CoreString{5260, "Phone #"},
    CoreString{5261, "NONE OF THE ABOVE"},
    CoreString{5268, "'%s %s' already exists, enter this person anyway?"},
    CoreString{5282, "Empty data field skipped"},
    // Messages of the data file.
    CoreString{5300, "Error opening Almanora data file."},
    CoreString{5301, "Error closing Almanora data file."},
    CoreString{5302, "Error opening 'VORIVEZ.DAT' Almanora data file, create default events?"},
    // Messages of the address book import (%s: the file).
    CoreString{5303, "Error opening %s file to import data."},
    CoreString{5304, "Error reading %s file to import data."},
    CoreString{5306, "Error accessing Calendra.DLL. Contact Technical Support."},
    CoreString{5312, "Sorry, the file you are trying to import is not a valid format."},
    CoreString{5313, "Invalid path to data file, please try to reinstall Almanora."},
    CoreString{5316, "Your data file is getting full, data will be compacted."},
    // A data file that cannot be read is kept aside (%s: where) and its backup offered (%s: the backup).
    CoreString{5318, "Your Almanora data file could not be read. It has been kept unchanged as \"%s\"."},
    CoreString{5319,
               "The backup of your Almanora data file, \"%s\", can be read. Use it instead of the default events?"},
    // Address book exchange: outcomes and the file windows' titles.
    CoreString{5402, "Your file has been imported successfully."},
    CoreString{5403, "Your file has been exported successfully."},
    CoreString{5408, "File Import"},
    CoreString{5409, "File Export"},
    CoreString{5411, "Sorry, there are no names in your Address Book to export."},
    CoreString{5447, "You managed to create a bad family record.\r\nPlease notify Development."},
    // Import column labels beyond the address book's own: the fields other programs' exports carry.
    CoreString{5450, "E-Mail Address"},
    CoreString{5451, "Mailing Name"},
    CoreString{5452, "Birth Year"},
    CoreString{5453, "Birth Month"},
    CoreString{5454, "Birth Day"},
    // The summary at the end of an import (%d: a count or a line number).
    CoreString{5455, "People added to your Address Book: %d"},
    CoreString{5456, "Lines skipped: %d"},
    CoreString{5457, "Line %d: no first or last name, skipped"},
    CoreString{5458, "Line %d: already in your Address Book, skipped"},
    CoreString{5459, "Line %d: not readable (too long, too many columns or a quote never closed), skipped"},
    CoreString{5460, "Line %d: your Address Book is full, the import stopped here"},
    CoreString{5461, "Line %d: a birthday or anniversary in a form not known was left out"},
    CoreString{5462, "The import was stopped before the end of the file."},
    CoreString{5463, "... and %d more lines"},
    // Names of the later built-in holiday definitions.
    CoreString{6000, "Assumption"},
    CoreString{6001, "International Children's Day"},
    CoreString{6002, "Thanksgiving (Can)"},
    CoreString{6003, "All Saints' Day"},
    CoreString{6004, "Remembrance Day (Can)"},
    CoreString{6005, "Immaculate Conception"},
    CoreString{6006, "Boxing Day (Can, UK, & Aus)"},
    CoreString{6007, "Anzac Day (Aus)"},
    CoreString{6008, "Australia Day (Aus)"},
    CoreString{6009, "Black History Month Begins"},
    CoreString{6010, "Rosa Parks Day"},
    CoreString{6011, "Juneteenth"},
    CoreString{6012, "Deepavali (Diwali)(Hindu)"},
    CoreString{6013, "Confucius' Birthday (Taiwan)"},
    CoreString{6014, "Tomb-Sweeping Day (Taiwan)"},
    CoreString{6015, "Youth Day (Taiwan)"},
    CoreString{6016, "Navidades Begin (PR)"},
    CoreString{6017, "Cinco de Mayo (Mex)"},
    CoreString{6018, "Dia de la Candelaria (Mex)"},
    CoreString{6019, "Day of Our Lady of Guadalupe (Mex)"},
    CoreString{6020, "Posadas Starts (Mex)"},
    CoreString{6021, "Eastern Orthodox Christmas"},
    CoreString{6022, "World Food Day"},
    CoreString{6023, "New Year's Eve"},
    CoreString{6024, "Civic Holiday (Can)"},
};

} // namespace

const CoreString* findStringIn(std::span<const CoreString> table, int id)
{
    const auto found = std::lower_bound(table.begin(), table.end(), id,
                                        [](const CoreString& entry, int wanted) { return entry.id < wanted; });
    return found != table.end() && found->id == id ? &*found : nullptr;
}

std::string_view coreString(int id)
{
    const CoreString* found = findStringIn(kCoreStrings, id);
    return found != nullptr ? found->text : std::string_view{};
}

std::span<const CoreString> coreStringTable()
{
    return kCoreStrings;
}

std::string textWithValue(std::string_view text, std::string_view value)
{
    std::string filled(text);
    const size_t slot = filled.find("%s");
    if (slot != std::string::npos) filled.replace(slot, 2, value);
    return filled;
}
