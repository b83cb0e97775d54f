#pragma once

// One QApplication for the widget tests of a test program, made on first use, with the registry
// in a private folder so that the settings the screens write stay inside the test.

#include "tests/support/TempFolder.h"

#include <QApplication>

#include <cstdlib>
#include <string>

inline TempFolder& shellTestFolder()
{
    static TempFolder folder;
    return folder;
}

inline std::string shellTestRegistry()
{
    return shellTestFolder().path() + "/registry.reg";
}

inline QApplication& shellTestApp()
{
    static int argc = 1;
    static char name[] = "shell_test";
    static char* argv[] = {name, nullptr};
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *app;
    }
    setenv("ALMANORA_REGISTRY", shellTestRegistry().c_str(), 1);
    // Never destroyed: Qt's own globals go first at exit, and a static application destroyed
    // after them crashes the test program on its way out.
    static auto* app = new QApplication(argc, argv);
    return *app;
}
