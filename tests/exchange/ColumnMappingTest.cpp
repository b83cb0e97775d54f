/*
 * Checks how import columns get their fields. matchColumns proposes a field for each first-line
 * label, ignoring case and surrounding blanks, and counts those it recognised. In a proposal,
 * nullopt marks a column left open for the user and None marks one that is skipped. CColumnMapping
 * presents the columns one at a time, and assign, undo, reassign and restart move through them.
 */
#include "CColumnMapping.h"
#include "ColumnMatcher.h"

#include <gtest/gtest.h>

TEST(ColumnMatcher, OwnLabelsInAnyOrderMapThemselves)
{
    const ColumnProposal proposal =
        matchColumns({"Zip Code", "last name", " First Name ", "Phone #", "Apt. #", "Street Address2"});
    const std::vector<std::optional<ImportField>> expected = {ImportField::Zip,       ImportField::LastName,
                                                              ImportField::FirstName, ImportField::Phone,
                                                              ImportField::Apartment, ImportField::Street2};
    EXPECT_EQ(proposal.fields, expected);
    EXPECT_EQ(proposal.recognised, 6u);
}

// Once the header is recognised, each unknown label and the empty label map to None. Home Street
// takes Street1 even though Business Street comes first.
TEST(ColumnMatcher, HomeColumnsWinAndUnknownColumnsOfARecognisedHeaderAreNone)
{
    const ColumnProposal proposal =
        matchColumns({"Business Street", "First Name", "Home Street", "Last Name", "Company", ""});
    const std::vector<std::optional<ImportField>> expected = {ImportField::None,    ImportField::FirstName,
                                                              ImportField::Street1, ImportField::LastName,
                                                              ImportField::None,    ImportField::None};
    EXPECT_EQ(proposal.fields, expected);
}

// Matching City alone does not make this line a recognised header. Its unknown columns stay open,
// and only the empty one is None.
TEST(ColumnMatcher, AnUnrecognisedLineLeavesItsUnknownColumnsOpen)
{
    const ColumnProposal proposal = matchColumns({"Smith", "City", "Springfield", "", "555"});
    const std::vector<std::optional<ImportField>> expected = {std::nullopt, ImportField::City, std::nullopt,
                                                              ImportField::None, std::nullopt};
    EXPECT_EQ(proposal.fields, expected);
}

TEST(ColumnMapping, AssignUndoRestartAndReassign)
{
    // Column 1 is empty, so it gets None without being presented.
    CColumnMapping mapping({"Smith", "", "John", "x"}, {});
    EXPECT_EQ(mapping.presentedColumn(), 0u);
    EXPECT_TRUE(mapping.assign(ImportField::LastName));
    EXPECT_EQ(mapping.assignment(1), ImportField::None); // empty column skipped
    EXPECT_EQ(mapping.presentedColumn(), 2u);
    // A field already given to one column is refused for another.
    EXPECT_FALSE(mapping.assign(ImportField::LastName));
    EXPECT_TRUE(mapping.assign(ImportField::FirstName));
    EXPECT_TRUE(mapping.assign(ImportField::None));
    // No column is presented once every column has a field.
    EXPECT_FALSE(mapping.presentedColumn());
    EXPECT_EQ(mapping.mapping(), (std::vector<ImportField>{ImportField::LastName, ImportField::None,
                                                           ImportField::FirstName, ImportField::None}));
    const auto free = mapping.freeFields();
    EXPECT_EQ(std::count(free.begin(), free.end(), ImportField::LastName), 0);
    // freeFields leaves out fields already assigned and ends with None, which can be chosen any
    // number of times.
    EXPECT_EQ(free.back(), ImportField::None);

    mapping.undo();
    EXPECT_EQ(mapping.presentedColumn(), 3u);
    // reassign takes FirstName away from column 2 and presents column 2 again, since it now has no
    // field.
    mapping.reassign(3, ImportField::FirstName);
    EXPECT_EQ(mapping.assignment(3), ImportField::FirstName);
    EXPECT_EQ(mapping.presentedColumn(), 2u);
    // Taking a label from another column is one step: one Undo gives it back to that column.
    mapping.undo();
    EXPECT_EQ(mapping.assignment(2), ImportField::FirstName);
    EXPECT_EQ(mapping.presentedColumn(), 3u);
    // restart presents column 0 again and frees every field, but the empty column 1 keeps its
    // None.
    mapping.restart();
    EXPECT_EQ(mapping.presentedColumn(), 0u);
    EXPECT_EQ(mapping.assignment(1), ImportField::None);
    EXPECT_EQ(mapping.freeFields().size(), kImportFieldCount);
}
