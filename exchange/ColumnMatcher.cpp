/*
 * Proposes a field for each column of a label line by looking its text up in a ranked table of
 * known labels. matchColumns first passes over the columns and keeps, per field, the column whose
 * label has the lowest rank. A second pass writes each winning field into its column and counts
 * it. A final step decides whether the line looks like a header. If it does, every column still
 * open becomes None; otherwise open columns stay empty for the user to choose.
 */
#include "ColumnMatcher.h"

#include "FieldText.h"
#include "TextCompare.h"

#include <array>
#include <string_view>

namespace {

struct KnownLabel {
    std::string_view text;
    ImportField field;
};

// Within one field, earlier names win over later ones.
constexpr std::array kKnownLabels = {
    KnownLabel{"First Name", ImportField::FirstName},
    KnownLabel{"Given Name", ImportField::FirstName},
    KnownLabel{"Last Name", ImportField::LastName},
    KnownLabel{"Family Name", ImportField::LastName},
    KnownLabel{"Surname", ImportField::LastName},
    KnownLabel{"Street Address1", ImportField::Street1},
    KnownLabel{"Home Street", ImportField::Street1},
    KnownLabel{"Home Address", ImportField::Street1},
    KnownLabel{"Address 1 - Street", ImportField::Street1},
    KnownLabel{"Street", ImportField::Street1},
    KnownLabel{"Business Street", ImportField::Street1},
    KnownLabel{"Work Address", ImportField::Street1},
    KnownLabel{"Street Address2", ImportField::Street2},
    KnownLabel{"Home Street 2", ImportField::Street2},
    KnownLabel{"Home Address 2", ImportField::Street2},
    KnownLabel{"Address 1 - Extended Address", ImportField::Street2},
    KnownLabel{"Business Street 2", ImportField::Street2},
    KnownLabel{"Work Address 2", ImportField::Street2},
    KnownLabel{"Apt. #", ImportField::Apartment},
    KnownLabel{"City", ImportField::City},
    KnownLabel{"Home City", ImportField::City},
    KnownLabel{"Address 1 - City", ImportField::City},
    KnownLabel{"Business City", ImportField::City},
    KnownLabel{"Work City", ImportField::City},
    KnownLabel{"State", ImportField::State},
    KnownLabel{"State/Province", ImportField::State},
    KnownLabel{"Home State", ImportField::State},
    KnownLabel{"Address 1 - Region", ImportField::State},
    KnownLabel{"Business State", ImportField::State},
    KnownLabel{"Work State", ImportField::State},
    KnownLabel{"Zip Code", ImportField::Zip},
    KnownLabel{"Zip/Postal Code", ImportField::Zip},
    KnownLabel{"Postal Code", ImportField::Zip},
    KnownLabel{"Home Postal Code", ImportField::Zip},
    KnownLabel{"Home ZipCode", ImportField::Zip},
    KnownLabel{"Address 1 - Postal Code", ImportField::Zip},
    KnownLabel{"Business Postal Code", ImportField::Zip},
    KnownLabel{"Work ZipCode", ImportField::Zip},
    KnownLabel{"Country", ImportField::Country},
    KnownLabel{"Home Country/Region", ImportField::Country},
    KnownLabel{"Home Country", ImportField::Country},
    KnownLabel{"Address 1 - Country", ImportField::Country},
    KnownLabel{"Business Country/Region", ImportField::Country},
    KnownLabel{"Work Country", ImportField::Country},
    KnownLabel{"Phone #", ImportField::Phone},
    KnownLabel{"Home Phone", ImportField::Phone},
    KnownLabel{"Phone 1 - Value", ImportField::Phone},
    KnownLabel{"Primary Phone", ImportField::Phone},
    KnownLabel{"Mobile Phone", ImportField::Phone},
    KnownLabel{"Mobile Number", ImportField::Phone},
    KnownLabel{"Business Phone", ImportField::Phone},
    KnownLabel{"Work Phone", ImportField::Phone},
    KnownLabel{"Additional Info", ImportField::AdditionalInfo},
    KnownLabel{"Notes", ImportField::AdditionalInfo},
    KnownLabel{"E-Mail Address", ImportField::Email},
    KnownLabel{"E-mail 1 - Value", ImportField::Email},
    KnownLabel{"Primary Email", ImportField::Email},
    KnownLabel{"Email", ImportField::Email},
    KnownLabel{"Birthday", ImportField::Birthday},
    KnownLabel{"Anniversary", ImportField::Anniversary},
    KnownLabel{"Mailing Name", ImportField::MailingName},
    KnownLabel{"Birth Year", ImportField::BirthYear},
    KnownLabel{"Birth Month", ImportField::BirthMonth},
    KnownLabel{"Birth Day", ImportField::BirthDay},
};

// One past the last rank, so it serves both as "no label matched" and as the starting best rank
// that any real rank beats.
constexpr size_t kNotKnown = kKnownLabels.size();

// The label's rank in kKnownLabels, or kNotKnown.
size_t rankOf(std::string_view label)
{
    // Blanks are trimmed here because the table entries carry none around them; matching itself is
    // left to TextCompare::equal.
    label = withoutBlanks(label);
    // A scan in table order, so the first equal entry gives the rank, and table order decides
    // which label wins within a field.
    for (size_t rank = 0; rank < kKnownLabels.size(); ++rank) {
        if (TextCompare::equal(label, kKnownLabels[rank].text)) return rank;
    }
    return kNotKnown;
}

} // namespace

ColumnProposal matchColumns(const std::vector<std::string>& labels)
{
    ColumnProposal proposal;
    proposal.fields.resize(labels.size());
    // Per field the best-ranked column naming it so far.
    std::array<size_t, kImportFieldCount> bestRank;
    // A field's entry here is read only when its bestRank is below kNotKnown, so the zero start is
    // never used.
    std::array<size_t, kImportFieldCount> bestColumn{};
    bestRank.fill(kNotKnown);
    size_t nonEmpty = 0;
    for (size_t column = 0; column < labels.size(); ++column) {
        // A blank label is None at once and is not counted in nonEmpty, so empty columns neither
        // help nor hurt the majority test below.
        if (withoutBlanks(labels[column]).empty()) {
            proposal.fields[column] = ImportField::None;
            continue;
        }
        ++nonEmpty;
        const size_t rank = rankOf(labels[column]);
        if (rank == kNotKnown) continue;
        const auto code = static_cast<size_t>(kKnownLabels[rank].field);
        // Strictly less, so when two columns carry the same label, for example both "Email", the
        // leftmost keeps the field.
        if (rank < bestRank[code]) {
            bestRank[code] = rank;
            bestColumn[code] = column;
        }
    }
    // Each field goes to at most one column, so recognised counts the fields found. A column whose
    // label lost to a better-ranked one stays open here, as does a column whose label is unknown.
    for (size_t code = 0; code < kImportFieldCount; ++code) {
        if (bestRank[code] == kNotKnown) continue;
        proposal.fields[bestColumn[code]] = static_cast<ImportField>(code);
        ++proposal.recognised;
    }
    const bool namesFound = bestRank[static_cast<size_t>(ImportField::FirstName)] != kNotKnown &&
                            bestRank[static_cast<size_t>(ImportField::LastName)] != kNotKnown;
    // A majority in integers: with 5 non-empty columns, recognised * 2 > 5 needs at least 3
    // matches, and 2 of 4 is not enough. Finding both a first and a last name is enough on its
    // own.
    if (namesFound || proposal.recognised * 2 > nonEmpty) {
        for (auto& field : proposal.fields) {
            // Only columns still without a field are set; matched and blank columns keep theirs.
            if (!field) field = ImportField::None;
        }
    }
    return proposal;
}
