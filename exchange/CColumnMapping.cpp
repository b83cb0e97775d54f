/*
 * Keeps the mapping dialog's per-column assignments with an undo history. fields_ holds each
 * column's field, or nothing while the column is open. Every assign or reassign records, through
 * set, each column it changes and that column's value before, as one Step. undo replays the last
 * Step backwards; restart drops the history and reopens every column that has text.
 */
#include "CColumnMapping.h"

#include "FieldText.h"

#include <algorithm>
#include <utility>

namespace {

bool isEmptySample(const std::string& sample)
{
    return withoutBlanks(sample).empty();
}

} // namespace

CColumnMapping::CColumnMapping(std::vector<std::string> samples, ColumnProposal proposal)
    : samples_(std::move(samples)), fields_(std::move(proposal.fields))
{
    // Proposal entries beyond the column count are dropped, and missing ones are left open.
    // Columns with blank text become None at once, so they are never presented.
    fields_.resize(samples_.size());
    for (size_t column = 0; column < samples_.size(); ++column) {
        if (isEmptySample(samples_[column])) fields_[column] = ImportField::None;
    }
}

std::optional<size_t> CColumnMapping::presentedColumn() const
{
    const auto open = std::find(fields_.begin(), fields_.end(), std::nullopt);
    if (open == fields_.end()) return std::nullopt;
    return static_cast<size_t>(open - fields_.begin());
}

std::vector<ImportField> CColumnMapping::freeFields() const
{
    std::vector<ImportField> free;
    for (const ImportField field : importFieldsInListOrder()) {
        if (!isUsed(field)) free.push_back(field);
    }
    return free;
}

bool CColumnMapping::assign(ImportField field)
{
    const auto column = presentedColumn();
    if (!column || isUsed(field)) return false;
    set(steps_.emplace_back(), *column, field);
    return true;
}

void CColumnMapping::reassign(size_t column, ImportField field)
{
    if (column >= fields_.size()) return;
    Step& step = steps_.emplace_back();
    if (field != ImportField::None) {
        const auto holder = std::find(fields_.begin(), fields_.end(), field);
        // The column losing the field becomes open. For example, Email on column 0 reassigned to
        // column 2 records changes to column 0 and then column 2, and undo restores column 2
        // before column 0.
        if (holder != fields_.end() && holder != fields_.begin() + static_cast<std::ptrdiff_t>(column)) {
            set(step, static_cast<size_t>(holder - fields_.begin()), std::nullopt);
        }
    }
    set(step, column, field);
}

void CColumnMapping::undo()
{
    if (steps_.empty()) return;
    const Step& step = steps_.back();
    for (auto change = step.rbegin(); change != step.rend(); ++change) fields_[change->column] = change->before;
    steps_.pop_back();
}

void CColumnMapping::restart()
{
    steps_.clear();
    // The proposal's assignments are dropped too; only blank columns keep None.
    for (size_t column = 0; column < samples_.size(); ++column) {
        fields_[column] = isEmptySample(samples_[column]) ? std::optional(ImportField::None) : std::nullopt;
    }
}

std::vector<ImportField> CColumnMapping::mapping() const
{
    std::vector<ImportField> result;
    result.reserve(fields_.size());
    for (const auto& field : fields_) result.push_back(field.value_or(ImportField::None));
    return result;
}

void CColumnMapping::set(Step& step, size_t column, std::optional<ImportField> field)
{
    step.push_back({column, fields_[column]});
    fields_[column] = field;
}

bool CColumnMapping::isUsed(ImportField field) const
{
    // None is never counted as used, so any number of columns may hold it.
    return field != ImportField::None && std::find(fields_.begin(), fields_.end(), field) != fields_.end();
}
