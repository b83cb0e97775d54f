// The built-in catalogue: its definitions, their holiday notes, and the default model in the data
// file.

#include "DefaultCatalogue.h"
#include "CatalogueTestSupport.h"
#include "MovableHolidayRules.h"

#include "CDataModel.h"
#include "CEvent.h"
#include "CEventList.h"
#include "CReminderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kFirstTableYear = 1994;
constexpr int kHolidayBaseYear = 1800;

class DefaultCatalogueTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shippedTables().isLoaded()); }
};

// The fields a definition's rule reads, as the catalogue gives them.
void expectRuleFields(const CEvent& definition, const expected::Rule& rule)
{
    using expected::How;
    const bool usesMonth = rule.how != How::PersonDate && rule.how != How::Easter && rule.how != How::Table;
    EXPECT_EQ(definition.month, usesMonth ? rule.month : -1);
    const bool usesDay = rule.how == How::Fixed || rule.how == How::Easter;
    EXPECT_EQ(definition.day, usesDay ? rule.day : -1);
    if (rule.how == How::NthWeekday) {
        EXPECT_EQ(definition.nth, rule.nth);
        EXPECT_EQ(definition.weekday, rule.weekday);
    }
    if (rule.how == How::Table) {
        EXPECT_EQ(definition.tableId, rule.tableId);
    }
}

} // namespace

TEST_F(DefaultCatalogueTest, DefinitionsAreTheCatalogueInCreationOrder)
{
    CEventList definitions;
    CReminderList notes;
    createDefaults(definitions, notes, shippedTables());

    ASSERT_EQ(definitions.size(), expected::catalogue().size());
    for (size_t i = 0; i < definitions.size(); ++i) {
        const CEvent& definition = *definitions.definitions()[i];
        const expected::Definition& want = expected::catalogue()[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(definition.id, want.id);
        EXPECT_EQ(definition.name, want.name);
        EXPECT_EQ(definition.kind, want.kind);
        EXPECT_EQ(definition.occasion, want.occasion);
        EXPECT_EQ(definition.options, 7);
        expectRuleFields(definition, want.rule);
    }
    EXPECT_EQ(definitions.nextId, 95);
    EXPECT_EQ(definitions.tablesVersion, 2);
    EXPECT_EQ(definitions.currentTablesVersion, 2);
}

// Every holiday has one note of its own, in creation order, starting on its date in 1994 for a
// table holiday and in 1800 for any other (no date there: start 0); the two person dates have none.
TEST_F(DefaultCatalogueTest, EveryHolidayHasItsOwnNote)
{
    CEventList definitions;
    CReminderList notes;
    createDefaults(definitions, notes, shippedTables());

    ASSERT_EQ(notes.size(), 92u);
    EXPECT_EQ(notes.nextId, 93);
    uint16_t noteId = 1;
    for (const expected::Definition& want : expected::catalogue()) {
        if (want.rule.how == expected::How::PersonDate) continue;
        SCOPED_TRACE(want.name);
        const CReminder* note = notes.lookup(noteId++);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->eventId, want.id);
        EXPECT_EQ(note->kind, want.kind);
        EXPECT_EQ(note->remind, 0);
        EXPECT_EQ(note->noticeDays, 0);
        EXPECT_EQ(note->repeat, 1);
        EXPECT_EQ(note->people.size(), 0u);
        EXPECT_EQ(note->endDate, 0u);
        EXPECT_EQ(note->markDate, 0u);
        const int startYear = want.rule.how == expected::How::Table ? kFirstTableYear : kHolidayBaseYear;
        // A table blank in 1994 (Mothering Sunday, the Orthodox ones, Chinese New Year) has its
        // rule's date; Easter-relative ones have none in 1800, so their notes start at 0.
        MonthDay start = expected::dateOf(want.rule, startYear);
        if (!start.hasDate() && want.rule.how == expected::How::Table)
            start = movableHolidayRuleDate(want.rule.tableId, startYear, shippedTables());
        EXPECT_EQ(note->startDate,
                  start.hasDate() ? static_cast<uint32_t>(toJulian(start.month, start.day, startYear)) : 0u);
    }
}

// IDs come from the lists' next IDs, so a catalogue built into used lists follows on.
TEST_F(DefaultCatalogueTest, IdsFollowTheListsNextIds)
{
    CEventList definitions;
    definitions.nextId = 10;
    CReminderList notes;
    notes.nextId = 300;
    createDefaults(definitions, notes, shippedTables());

    EXPECT_EQ(definitions.definitions().front()->id, 10);
    EXPECT_EQ(definitions.definitions().back()->id, 103);
    EXPECT_EQ(definitions.nextId, 104);
    EXPECT_EQ(notes.entries().begin()->first, 300);
    EXPECT_EQ(notes.lookup(300)->eventId, 12); // "New Year's Day", after the two person dates
    EXPECT_EQ(notes.nextId, 392);
}

TEST_F(DefaultCatalogueTest, DefaultModelStoresAndLoadsBackUnchanged)
{
    CDataModel model;
    createDefaults(model.definitions, model.notes, shippedTables());
    const std::vector<uint8_t> bytes = model.storeToBytes();

    CDataModel loaded;
    loaded.loadFromBytes(bytes);
    EXPECT_EQ(loaded.storeToBytes(), bytes);
    ASSERT_EQ(loaded.definitions.size(), model.definitions.size());
    for (size_t i = 0; i < model.definitions.size(); ++i) {
        const CEvent& before = *model.definitions.definitions()[i];
        const CEvent& after = *loaded.definitions.definitions()[i];
        SCOPED_TRACE(before.name);
        EXPECT_EQ(after.id, before.id);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.month, before.month);
        EXPECT_EQ(after.day, before.day);
        EXPECT_EQ(after.kind, before.kind);
        EXPECT_EQ(after.options, before.options);
        EXPECT_EQ(after.nth, before.nth);
        EXPECT_EQ(after.weekday, before.weekday);
        EXPECT_EQ(after.tableId, before.tableId);
        EXPECT_EQ(after.occasion, before.occasion);
    }
    EXPECT_EQ(loaded.definitions.nextId, 95);
    EXPECT_EQ(loaded.definitions.tablesVersion, 2);
    ASSERT_EQ(loaded.notes.ids(), model.notes.ids());
    for (const uint16_t id : model.notes.ids()) {
        const CReminder& before = *model.notes.lookup(id);
        const CReminder& after = *loaded.notes.lookup(id);
        EXPECT_EQ(after.startDate, before.startDate) << id;
        EXPECT_EQ(after.eventId, before.eventId) << id;
        EXPECT_EQ(after.kind, before.kind) << id;
        EXPECT_EQ(after.remind, before.remind) << id;
        EXPECT_EQ(after.repeat, before.repeat) << id;
    }
    EXPECT_EQ(loaded.notes.nextId, 93);
}
