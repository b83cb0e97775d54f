#pragma once

class CMainDialog;
class CPersonListBox;

// Lays out a screen that chooses people from a list (the people picker, Get Existing Person):
// the title, OK and Cancel in their fonts, the list in the list font over the field colour, and
// its scroll arrows stepping every 25 ms. Returns the list's line height.
int layoutPersonListScreen(CMainDialog& screen, CPersonListBox& list);
