#pragma once
// The program's life: global state before the windows, the windows, the final writes.
class QApplication;

int RunTesselor(QApplication& app);
