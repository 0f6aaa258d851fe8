/*
 * Defines the global main window pointer, null until one is assigned.
 */
#include "MainWindowControl.h"

MainWindowControl* GlobalMainWindow = nullptr;
