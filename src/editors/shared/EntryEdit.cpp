/*
 * Checks what is typed into line edits, reports refusals, and gives Enter and Escape a meaning
 * inside an edit. The number checks themselves work on plain strings; the functions here pass them
 * the edit's text and put back either the normalised text or an error. Lengths are kept in cm and
 * scaled by UnitFactor on the way in and out.
 */
#include "shared/EntryEdit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include "model/Entry.h"
#include "model/Settings.h"

namespace {
const char* const kTitle = "Tesselor";

// Event filter that is a child of its edit and so is deleted with it.
class EntryKeys : public QObject {
 public:
  EntryKeys(QLineEdit* edit, std::function<void()> apply, std::function<void()> restore)
      : QObject(edit), apply_(std::move(apply)), restore_(std::move(restore)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
      // Without a restore function Escape isn't taken, so it still reaches the dialog.
      const bool escape = key == Qt::Key_Escape && restore_;
      if (enter || escape) {
        // Taking the override keeps window shortcuts off these keys.
        if (e->type() == QEvent::ShortcutOverride) {
          e->accept();
          return true;
        }
        // Only the key press gets this far, so a key that sends an override first still runs its
        // function once.
        if (enter && apply_) apply_();
        if (escape) restore_();
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> apply_, restore_;
};
}  // namespace

char LocaleDecimalSeparator() {
  const QString p = QLocale().decimalPoint();
  // The checks take a single char, so a longer or non-ASCII separator is replaced by a point.
  return p.size() == 1 && p[0].unicode() < 128 ? static_cast<char>(p[0].unicode()) : '.';
}

QString BoxText(const QString& message) {
  QString s = message;
  // The pair must go first: replacing single carriage returns before it would turn one break into
  // two.
  s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

void ShowEntryError(QLineEdit* edit, const QString& message) {
  // The box blocks until it is closed, so the selection and focus below are set afterwards and
  // stay with the edit.
  QMessageBox::critical(edit ? edit->window() : nullptr, kTitle, BoxText(message), QMessageBox::Ok);
  if (!edit) return;
  edit->selectAll();
  edit->setFocus(Qt::OtherFocusReason);
}

bool CheckIntegerEdit(QLineEdit* edit, long long min, long long max, long long& out) {
  const EntryResult r = CheckInteger(edit->text().toStdString(), min, max);
  if (!r.ok) {
    ShowEntryError(edit, QString::fromStdString(r.message));
    return false;
  }
  edit->setText(QString::fromStdString(r.text));
  out = static_cast<long long>(r.value);
  return true;
}

bool CheckDecimalEdit(QLineEdit* edit, int decimals, long double min, long double max, long double& out) {
  const EntryResult r = CheckDecimal(edit->text().toStdString(), decimals, min, max, LocaleDecimalSeparator());
  if (!r.ok) {
    ShowEntryError(edit, QString::fromStdString(r.message));
    return false;
  }
  edit->setText(QString::fromStdString(r.text));
  out = r.value;
  return true;
}

QString LengthText(Extended cm) {
  return QString::fromStdString(FormatGeneral(cm * UnitFactor, LocaleDecimalSeparator()));
}

bool CheckLengthEdit(QLineEdit* edit, Extended lo, Extended hi, Extended& cm) {
  long double v = 0;
  // The limits are scaled to the display unit and the result is scaled back. With a UnitFactor of
  // 10, limits of 1 and 5 cm are checked as 10 and 50, and an entry of 25 gives 2.5 cm.
  if (!CheckDecimalEdit(edit, -1, lo * UnitFactor, hi * UnitFactor, v)) return false;
  cm = v / UnitFactor;
  return true;
}

void BindEntryKeys(QLineEdit* edit, std::function<void()> apply, std::function<void()> restore) {
  edit->installEventFilter(new EntryKeys(edit, std::move(apply), std::move(restore)));
}

void BindEntryKeys(QLineEdit* edit, QAbstractButton* apply, std::function<void()> restore) {
  // click() does nothing on a disabled button, so Enter is held back whenever the button is. The
  // button is captured by pointer and must live as long as the edit takes keys.
  BindEntryKeys(edit, [apply] { apply->click(); }, std::move(restore));
}
