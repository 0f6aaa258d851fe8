/*
 * Modal prompt for a design's name, starting from the caller's proposal. The OK button goes
 * through TryAccept instead of closing directly; its lambda looks for a clash in SavedDesigns, and
 * Execute copies the field to the caller after acceptance.
 */
#include "app/NamePaper.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "toolkit/Rename.h"
#include "model/ListPap.h"

TWinNamePaper::TWinNamePaper(QWidget* parent) : QDialog(parent) {
  auto* grid = new QGridLayout(this);
  // The dialog keeps to its layout's size hint, so the user can't resize it.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto* label = new QLabel("&Name");
  Edit1 = new QLineEdit;
  Edit1->setMinimumWidth(200);
  LimitStoredName(Edit1, 30);
  label->setBuddy(Edit1);
  grid->addWidget(label, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(new QLabel("(Maximum 30 characters)"), 1, 1);
  grid->addWidget(StoredRoomNote(Edit1, 30), 2, 1);
  BtOk = new QPushButton("OK");
  BtCancel = new QPushButton("Cancel");
  for (QPushButton* b : {BtOk, BtCancel}) b->setFocusPolicy(Qt::NoFocus);
  BtOk->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOk);
  buttons->addWidget(BtCancel);
  grid->addLayout(buttons, 3, 0, 1, 2);
  connect(BtOk, &QPushButton::clicked, this, [this] { TryAccept(); });
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
  QSpacerItem* room = nullptr;
  SetWholeTitle(this, grid, room, "Name the design to keep");
}

bool TWinNamePaper::Execute(std::string& name) {
  Edit1->setText(QString::fromStdString(name));
  if (exec() != QDialog::Accepted) return false;
  name = Edit1->text().toStdString();
  return true;
}

bool TWinNamePaper::TryAccept() {
  return AcceptName(this, Edit1, [](const QString& name) -> QString {
    // Every stored name counts, so a proposal already in the list is refused until the user
    // changes it.
    for (size_t i = 0; i < SavedDesigns.Count(); ++i) {
      const QString used = QString::fromStdString(SavedDesigns.SavedDesign(i)->DesignName);
      if (name.compare(used, Qt::CaseInsensitive) == 0) return used + " is already used.";
    }
    return QString();
  });
}

void TWinNamePaper::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // rect() starts at 0,0, so its center is half the dialog's size: with a screen center of 960,540
  // and a 301 by 121 dialog, the corner goes to 810,480.
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  Edit1->selectAll();
  Edit1->setFocus();
}
