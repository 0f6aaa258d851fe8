/*
 * Asks for a new name and refuses empty or duplicate ones, with helpers for other dialogs that
 * take names. The room for a name is counted in stored bytes, not letters: LimitStoredName
 * enforces it while typing and StoredRoomNote explains it when the two counts differ. Setup
 * prepares the dialog, TryAccept passes the name through AcceptName, and Execute hands it back
 * after OK.
 */
#include "shared/RenameDialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include "model/Codepage.h"
#include "model/Entry.h"
#include "shared/EntryEdit.h"

namespace {
class StoredNameValidator : public QValidator {
 public:
  StoredNameValidator(int room, QObject* parent) : QValidator(parent), room_(room) {}
  // Returns Invalid and not Intermediate, so the field rejects the keystroke that would exceed the
  // room instead of complaining at the end.
  State validate(QString& input, int&) const override {
    return EncodeFileString(input.toStdString()).size() <= static_cast<size_t>(room_) ? Acceptable : Invalid;
  }

 private:
  int room_;
};
}  // namespace

void LimitStoredName(QLineEdit* edit, int room) {
  edit->setMaxLength(room);
  // setValidator does not delete the previous validator, and Setup calls this repeatedly. The
  // field's validator must therefore not be shared with another field.
  delete edit->validator();
  edit->setValidator(new StoredNameValidator(room, edit));
}

// The label is created without a parent; the caller has to place it in a layout, which then gives
// it one.
QLabel* StoredRoomNote(QLineEdit* edit, int room) {
  auto* note = new QLabel;
  note->hide();
  const auto update = [edit, note, room] {
    const QString text = edit->text();
    const size_t stored = EncodeFileString(text.toStdString()).size();
    // One byte a letter, unless a letter outside Windows-1252 makes the whole name UTF-8.
    const bool wide = stored > static_cast<size_t>(text.toUcs4().size());
    note->setVisible(wide);
    if (wide)
      note->setText(QString("(Letters outside Western European take 2 to 4 of them: %1 of %2 used)").arg(stored).arg(room));
  };
  // With note as the context object, deleting the note also ends the connection, so Setup can
  // replace it freely.
  QObject::connect(edit, &QLineEdit::textChanged, note, update);
  update();
  return note;
}

// Closes the dialog only with a usable name. The refusal callback receives the trimmed, non-empty
// name and returns the message to show, or an empty string to accept.
bool AcceptName(QDialog* dialog, QLineEdit* edit, const std::function<QString(const QString& name)>& refusal) {
  const QString name = QString::fromStdString(TrimText(edit->text().toStdString()));
  // The trimmed name goes back into the field because callers read the result from there, as
  // NewName does.
  edit->setText(name);
  const QString error = name.isEmpty() ? QString("Enter a name") : refusal(name);
  if (!error.isEmpty()) {
    QMessageBox::critical(dialog, "Tesselor", error);
    edit->setFocus();
    edit->selectAll();
    return false;
  }
  dialog->accept();
  return true;
}

void SetWholeTitle(QDialog* dialog, QGridLayout* grid, QSpacerItem*& room, const QString& title) {
  dialog->setWindowTitle(title);
  // Title bars use a bold face; the icon and the three buttons take about 120 px beside it.
  QFont bold = dialog->font();
  bold.setBold(true);
  // The width is held by a spacer of zero height, so a long title is not cut off: a title of 180
  // px asks for a dialog 300 px wide.
  const int width = QFontMetrics(bold).horizontalAdvance(title) + 120;
  // The caller keeps room between calls, null at first; the grid owns the spacer, so the caller
  // must not delete it.
  if (!room) {
    room = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
  } else {
    room->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
  }
  // A layout does not notice changeSize by itself; without this the old width would remain.
  grid->invalidate();
}

RenameDialog::RenameDialog(QWidget* parent) : QDialog(parent) {
  auto* grid = grid_ = new QGridLayout(this);
  // Ties the dialog's size to its contents, so it follows the title spacer and the room note as
  // they change.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->addWidget(new QLabel("Old name :"), 0, 0);
  OldNameLabel = new QLabel;
  OldNameLabel->setMinimumWidth(200);
  grid->addWidget(OldNameLabel, 0, 1);
  auto* newLabel = new QLabel("New name :");
  grid->addWidget(newLabel, 1, 0);
  NameEdit = new QLineEdit;
  newLabel->setBuddy(NameEdit);
  grid->addWidget(NameEdit, 1, 1);
  maxLabel_ = new QLabel;
  grid->addWidget(maxLabel_, 2, 1);
  OkButton = new QPushButton("OK");
  CancelButton = new QPushButton("Cancel");
  OkButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  // Row 3 is left free for the room note, which Setup adds.
  grid->addLayout(buttons, 4, 0, 1, 2);
  connect(OkButton, &QPushButton::clicked, this, [this] { TryAccept(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  Setup(QString(), std::string(), {});
}

// May run repeatedly on the same dialog: the title spacer is resized, while the validator and the
// room note are replaced.
void RenameDialog::Setup(const QString& caption, const std::string& oldName, const std::vector<std::string>& names,
                       int room) {
  SetWholeTitle(this, grid_, titleRoom_, caption);
  oldName_ = oldName;
  names_ = names;
  OldNameLabel->setText(QString::fromStdString(oldName));
  LimitStoredName(NameEdit, room);
  NameEdit->setText(QString::fromStdString(oldName));
  maxLabel_->setText(QString("(Maximum %1 characters)").arg(room));
  delete roomNote_;
  roomNote_ = StoredRoomNote(NameEdit, room);
  grid_->addWidget(roomNote_, 3, 1);
}

// newName is written only after OK; on Cancel it keeps the caller's value.
bool RenameDialog::Execute(const QString& caption, const std::string& oldName, const std::vector<std::string>& names,
                         std::string& newName, int room) {
  Setup(caption, oldName, names, room);
  if (exec() != QDialog::Accepted) return false;
  newName = NewName();
  return true;
}

std::string RenameDialog::NewName() const { return NameEdit->text().toStdString(); }

bool RenameDialog::TryAccept() {
  // The old name is tested first because it is usually among names_: otherwise changing "Pen" to
  // "PEN" would be refused as a duplicate.
  return AcceptName(this, NameEdit, [this](const QString& name) -> QString {
    // A change of letter case only is always accepted.
    if (name.compare(QString::fromStdString(oldName_), Qt::CaseInsensitive) == 0) return QString();
    for (const std::string& n : names_)
      if (name.compare(QString::fromStdString(n), Qt::CaseInsensitive) == 0)
        return BoxText("Duplicated names.\r" + name + " is already used.");
    return QString();
  });
}

void RenameDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Centers on the screen, not on the parent window, each time the dialog is shown.
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  NameEdit->selectAll();
  NameEdit->setFocus();
}
