#pragma once
// The entry checks on line edits: on a refused entry an error box shows the
// message, the edit's text is selected and focused, and false is returned.
#include <QString>
#include <functional>

#include "model/Extended.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

// The locale's decimal separator (one character).
char LocaleDecimalSeparator();

// out is set only on success; the edit then shows the normalised text.
bool CheckIntegerEdit(QLineEdit* edit, long long min, long long max, long long& out);
bool CheckDecimalEdit(QLineEdit* edit, int decimals, long double min, long double max, long double& out);

// A length in cm as an edit shows it: in the display unit, general format.
QString LengthText(Extended cm);
// The edit's length in the display unit, limits lo ... hi given in cm; cm is
// set (back in cm) only on success.
bool CheckLengthEdit(QLineEdit* edit, Extended lo, Extended hi, Extended& cm);

// A message's text as a box shows it: the carriage returns that break its
// lines become line feeds (a label shows a bare carriage return as a space).
QString BoxText(const QString& message);
// The modal error box of a refused entry (its lines broken as BoxText does),
// then the edit's text selected and focused.
void ShowEntryError(QLineEdit* edit, const QString& message);

// Enter in the edit runs apply, Escape runs restore (when given); both keys
// are swallowed so that no dialog's default button sees them.
void BindEntryKeys(QLineEdit* edit, std::function<void()> apply, std::function<void()> restore = {});
// Enter clicks the button.
void BindEntryKeys(QLineEdit* edit, QAbstractButton* apply, std::function<void()> restore = {});
