#pragma once

#include "core/Twips.h"
#include "support/ScriptedEnvironment.h"
#include "ui/mainwindow/Form1.h"

#include <QTest>

// The main window under a scripted environment, enlarged to show its whole
// layout (as a user does) so every control can be clicked.
struct MainWindowHarness
{
    ScriptedEnvironment env;
    mirubena::Form1 form{env};

    MainWindowHarness()
    {
        form.resize(mirubena::Twips::toPixels(15240), mirubena::Twips::toPixels(10920));
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
    }
};

// The same, made the active window, so keys reach it as they reach a window
// a pupil has clicked into.
struct ActiveMainWindow : MainWindowHarness
{
    ActiveMainWindow()
    {
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
    }
};
