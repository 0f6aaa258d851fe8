/*
 * Asks for the name under which a design is kept. Execute fills the field and blocks in exec; OK
 * runs TryAccept, which checks the text against SavedDesigns, so exec returns Accepted only once a
 * name passes, and Execute then reads it back from the field.
 */
#include "NameDesignDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "shared/RenameDialog.h"
#include "model/DesignList.h"

NameDesignDialog::NameDesignDialog(QWidget* parent) : QDialog(parent) {
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto* label = new QLabel("&Name");
  NameEdit = new QLineEdit;
  NameEdit->setMinimumWidth(200);
  LimitStoredName(NameEdit, 30);
  label->setBuddy(NameEdit);
  grid->addWidget(label, 0, 0);
  grid->addWidget(NameEdit, 0, 1);
  grid->addWidget(new QLabel("(Maximum 30 characters)"), 1, 1);
  grid->addWidget(StoredRoomNote(NameEdit, 30), 2, 1);
  OkButton = new QPushButton("OK");
  CancelButton = new QPushButton("Cancel");
  // Without focus on either button, Tab can't reach them and Enter in the field goes to the
  // default OK.
  for (QPushButton* b : {OkButton, CancelButton}) b->setFocusPolicy(Qt::NoFocus);
  OkButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  grid->addLayout(buttons, 3, 0, 1, 2);
  connect(OkButton, &QPushButton::clicked, this, [this] { TryAccept(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  QSpacerItem* room = nullptr;
  SetWholeTitle(this, grid, room, "Name the design to keep");
}

bool NameDesignDialog::Execute(std::string& name) {
  NameEdit->setText(QString::fromStdString(name));
  // Cancel or Escape leaves the caller's name untouched.
  if (exec() != QDialog::Accepted) return false;
  name = NameEdit->text().toStdString();
  return true;
}

bool NameDesignDialog::TryAccept() {
  return AcceptName(this, NameEdit, [](const QString& name) -> QString {
    for (size_t i = 0; i < SavedDesigns.Count(); ++i) {
      const QString used = QString::fromStdString(SavedDesigns.SavedDesign(i)->DesignName);
      // Case is ignored, so "card" is refused when "Card" is stored, and the message shows the
      // stored spelling.
      if (name.compare(used, Qt::CaseInsensitive) == 0) return used + " is already used.";
    }
    return QString();
  });
}

void NameDesignDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  // Typing replaces the proposed name at once.
  NameEdit->selectAll();
  NameEdit->setFocus();
}
