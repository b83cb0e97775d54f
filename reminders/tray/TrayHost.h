#pragma once

// Whether the desktop has a notification area to show an icon in: a StatusNotifierItem host
// registered with the session bus's watcher, or, under X11, an owner of the system tray
// selection. Asked afresh at each call (Qt asks once and keeps its first answer).
bool trayHostPresent();
