#include "app/NamePaper.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/Rename.h"
#include "model/Entry.h"
#include "model/ListPap.h"

namespace {
void ErrorBox(QWidget* parent, const QString& text) { QMessageBox::critical(parent, "Tesselor", text); }
}  // namespace

TWinNamePaper::TWinNamePaper(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Name the design to keep");
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto* label = new QLabel("&Name");
  Edit1 = new QLineEdit;
  Edit1->setMinimumWidth(200);
  LimitStoredName(Edit1, 30);
  label->setBuddy(Edit1);
  grid->addWidget(label, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(new QLabel("(Maximum 30 characters)"), 1, 1);
  BtOk = new QPushButton("OK");
  BtCancel = new QPushButton("Cancel");
  for (QPushButton* b : {BtOk, BtCancel}) b->setFocusPolicy(Qt::NoFocus);
  BtOk->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOk);
  buttons->addWidget(BtCancel);
  grid->addLayout(buttons, 2, 0, 1, 2);
  connect(BtOk, &QPushButton::clicked, this, [this] { TryAccept(); });
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TWinNamePaper::Execute(std::string& name) {
  Edit1->setText(QString::fromStdString(name));
  if (exec() != QDialog::Accepted) return false;
  name = Edit1->text().toStdString();
  return true;
}

bool TWinNamePaper::TryAccept() {
  const QString name = QString::fromStdString(TrimText(Edit1->text().toStdString()));
  Edit1->setText(name);
  QString error;
  if (name.isEmpty()) {
    error = "Enter a name";
  } else {
    for (size_t i = 0; i < SavedDesigns.Count(); ++i) {
      const QString used = QString::fromStdString(SavedDesigns.SavedDesign(i)->DesignName);
      if (name.compare(used, Qt::CaseInsensitive) == 0) {
        error = used + " is already used.";
        break;
      }
    }
  }
  if (!error.isEmpty()) {
    ErrorBox(this, error);
    Edit1->setFocus();
    Edit1->selectAll();
    return false;
  }
  accept();
  return true;
}

void TWinNamePaper::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  Edit1->selectAll();
  Edit1->setFocus();
}
