#pragma once

#include <QtGlobal>

/// Sets up the process for serving. Call it before the application object and any thread exist.
void prepareProcess();

/// Makes SIGINT, SIGTERM and SIGHUP end the application's event loop, also one that came since prepareProcess(), and
/// says in the log which one came.
void quitOnSignals();

/// Sends Qt's messages to standard error with their time and kind; debug messages only above level 0.
void startLog(quint8 debugLevel);
