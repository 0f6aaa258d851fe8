/*
 * Holds the shared main window pointer, null until one is set.
 */
#include "app/MainOps.h"

IMainWindow* MainWindow = nullptr;
