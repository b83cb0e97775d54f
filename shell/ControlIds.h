#pragma once

// Control and command ids that the screen framework itself knows. Screens name their own
// controls in their own headers.

namespace ids {

// Standard dialog buttons.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// Controls of the framework that a template may carry.
inline constexpr int kHomeButton = 114; // back to the month calendar
inline constexpr int kHelpButton = 1219;
inline constexpr int kCardButton = 1257; // start or show the card program
inline constexpr int kHintLine = 1039;
inline constexpr int kHintStrip = 1227; // marks a screen with the hint band along the bottom

// Commands every screen handles.
inline constexpr int kCmdQuit = 1000;
inline constexpr int kCmdMinimise = 1001;
inline constexpr int kCmdOpenAddressBook = 1048; // posted to the modal root
inline constexpr int kCmdOptions = 1049;         // posted to the modal root
inline constexpr int kCmdPrint = 1050;
inline constexpr int kCmdPrintSetup = 1086;

// Menu commands (menus 101 and 102, accelerators 147).
inline constexpr int kMenuPrintSetup = 40001;
inline constexpr int kMenuPrint = 57607;
inline constexpr int kMenuQuit = 40003;
inline constexpr int kMenuUndo = 57643;
inline constexpr int kMenuCut = 57635;
inline constexpr int kMenuCopy = 57634;
inline constexpr int kMenuPaste = 57637;
inline constexpr int kMenuDelete = 40008;
inline constexpr int kMenuSelectAll = 40009;
inline constexpr int kMenuOptions = 40011;
inline constexpr int kMenuCardProgram = 40014;
inline constexpr int kMenuCalendar = 40016;
inline constexpr int kMenuAddressBook = 40010;
inline constexpr int kMenuHelp = 57670;
inline constexpr int kMenuHelpContents = 40012;
inline constexpr int kMenuAbout = 40013;
inline constexpr int kMenuPlanner = 40015; // menu 102 only: handled by the popup that carries it

// Controls whose presence changes what a command does.
inline constexpr int kPrintNowControl = 1065;

} // namespace ids
