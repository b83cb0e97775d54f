#pragma once

class CMainDialog;

// Turns a command of the screen's menu on or off (every item that carries it).
void setMenuCommandEnabled(CMainDialog& screen, int commandId, bool enabled);
