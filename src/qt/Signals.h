#pragma once
// Ending the program from outside through its normal exit path, so that the
// final writes of the saved designs and the settings happen.
//
// SIGTERM, SIGINT and SIGHUP: the signal handler only writes a byte to a pipe;
// onSignal then runs from the event loop, as any other event handler. A good
// onSignal closes the main window, or calls QCoreApplication::exit(0) when a
// modal dialog may be open (exit leaves the nested loops too); either way
// app.exec() returns and the code after it writes the files.
//
// The end of the desktop session: the session manager first emits
// QGuiApplication::commitDataRequest, and may kill the program soon after
// (often with SIGTERM, which then takes the path above). Do the writes there,
// not only after app.exec(); see InstallSessionSave. aboutToQuit is emitted on
// the way out of app.exec() and needs nothing from here.
#include <functional>

// Replaces any earlier handler; needs a QCoreApplication. A signal arriving
// before the event loop runs is handled once it runs. A signal that was
// ignored when the program started (nohup, a background job) stays ignored.
// An empty onSignal gives the signals back their earlier actions.
void InstallQuitSignals(std::function<void()> onSignal);

// Runs save when the session manager asks the program to commit its data.
// It must not ask anything of the user and must not quit.
void InstallSessionSave(std::function<void()> save);
