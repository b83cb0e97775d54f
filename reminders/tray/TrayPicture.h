#pragma once

#include <QIcon>

// The tray icon: a small bell, drawn so that it needs no icon theme.
QIcon trayPicture();
