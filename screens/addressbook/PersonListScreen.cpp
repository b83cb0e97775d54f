/*
 * Gives a person-choosing screen its fonts, colours and layout. It returns the list's line height,
 * which callers use to line other drawing up with the rows, such as the ruled paper. The fonts are
 * set before layoutControls runs, and the height is read only after it.
 */
#include "PersonListScreen.h"

#include "BookIds.h"
#include "CListArrowButton.h"
#include "CMainDialog.h"
#include "CPersonListBox.h"
#include "CSharedFonts.h"
#include "ControlIds.h"
#include "ScreenColours.h"

namespace {

constexpr int kListArrowRepeat = 25;

} // namespace

int layoutPersonListScreen(CMainDialog& screen, CPersonListBox& list)
{
    screen.setupStandardButtons(true);
    screen.control(ids::book::index::kTitle)->setFont(CSharedFonts::font(CSharedFonts::kTitle));
    for (const int id : {ids::kOk, ids::kCancel}) {
        screen.control(id)->setFont(CSharedFonts::font(CSharedFonts::kStandardButtons));
    }
    list.setFont(CSharedFonts::font(CSharedFonts::kListBox));
    list.setBackgroundColour(colours::kFieldBackground);
    screen.layoutControls(true);
    // Read after the list font and the layout are set, so the height matches the rows as they are
    // shown.
    const int lineHeight = list.itemHeight();
    for (CListArrowButton* arrow : {list.upArrow(), list.downArrow()}) {
        // A list may lack one or both arrows; a missing arrow is skipped.
        if (arrow != nullptr) arrow->setRepeatInterval(kListArrowRepeat);
    }
    return lineHeight;
}
