/*
 * Keeps a check-marked list of a family's other members and the id of the one who shares the
 * anniversary. show refills the rows from the family, and clicked toggles partnerId_. markPartner
 * then brings the list's current row back in step with partnerId_, and the marked callback tells
 * the owner. The stored partner is put in with load before show, so that show marks the right row.
 */
#include "CPageSpouse.h"

#include "CFamily.h"
#include "CPersonList.h"
#include "CPersonListBox.h"

#include <utility>

CPageSpouse::CPageSpouse(CPersonListBox& list, QWidget& label, std::function<void()> marked)
    : list_(list), label_(label), marked_(std::move(marked))
{
    list_.setMarkStyle(COwnerDrawListBox::MarkStyle::Check);
    QObject::connect(&list_, &QListWidget::itemClicked, &list_, [this] { clicked(); });
}

void CPageSpouse::show(bool shown, const CFamily& family, const CPerson& person)
{
    label_.setVisible(shown);
    list_.setVisible(shown);
    if (!shown) return;
    list_.clear();
    // Household entries and the person themselves are left out, so only the family's other members
    // can be chosen. Each row carries the member id that clicked reads back.
    for (const auto& [id, member] : family.members.entries()) {
        if (member->isHouseholdEntry() || member == &person) continue;
        list_.addPerson(QString::fromStdString(CPersonList::displayName(*member, false)), id, false);
    }
    markPartner();
}

void CPageSpouse::markPartner()
{
    list_.clearSelection();
    // Row -1 clears the old mark first, so no row stays marked when partnerId_ is kNoId or is no
    // longer in the family.
    list_.setCurrentRow(-1);
    for (int row = 0; row < list_.count(); ++row) {
        if (list_.itemValue(row) == partnerId_) list_.setCurrentRow(row);
    }
}

void CPageSpouse::clicked()
{
    const auto chosen = static_cast<uint16_t>(list_.itemValue(list_.currentRow()));
    // A click on the member already marked gives kNoId and unmarks them; a click on any other row
    // makes that member the partner.
    partnerId_ = chosen == partnerId_ ? kNoId : chosen;
    markPartner();
    marked_();
}
