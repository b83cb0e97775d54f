#pragma once

#include "ColumnMatcher.h"
#include "ImportField.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The state of the mapping dialog: which field each column of the first line goes to. Columns
// are presented in order; each field but None serves one column at most. The screen shows the
// presented column's text and the labels still free, and turns ">>", Undo, Restart and a change
// of one assignment into the calls below.
class CColumnMapping {
public:
    // `samples` are the first line's fields; the proposal (from matchColumns, or all open for a
    // data line) gives the starting assignments.
    CColumnMapping(std::vector<std::string> samples, ColumnProposal proposal);

    const std::vector<std::string>& samples() const { return samples_; }
    // The field of a column, or nothing while it is open.
    std::optional<ImportField> assignment(size_t column) const { return fields_[column]; }
    // The first open column: the one whose text the dialog shows. Nothing when all are assigned.
    std::optional<size_t> presentedColumn() const;
    // The labels still free, in list order; None is always among them.
    std::vector<ImportField> freeFields() const;

    // ">>": `field` to the presented column. False (nothing changes) when no column is open or
    // the field serves another column.
    bool assign(ImportField field);
    // Any column's assignment changed to `field`; a column that had the field becomes open.
    void reassign(size_t column, ImportField field);
    // Takes back the last assignment made through assign or reassign.
    void undo();
    // Takes back every assignment made through assign or reassign, and the proposal's.
    void restart();

    // The field per column, open columns as None.
    std::vector<ImportField> mapping() const;

private:
    struct Change {
        size_t column;
        std::optional<ImportField> before;
    };
    // What one assign or reassign changed: a reassign that takes a label from another column
    // changes two columns, and one Undo takes both back.
    using Step = std::vector<Change>;

    void set(Step& step, size_t column, std::optional<ImportField> field);
    bool isUsed(ImportField field) const;

    std::vector<std::string> samples_;
    std::vector<std::optional<ImportField>> fields_;
    std::vector<Step> steps_;
};
