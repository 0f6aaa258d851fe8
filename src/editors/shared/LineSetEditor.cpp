/*
 * Shows the three pens of a bound line set and opens LineSetDialog to change them; it also holds
 * the conversions between stored and shown pen widths that the dialog uses. The editor keeps
 * pointers to sets owned elsewhere, so BindLineSet comes first and both sets must stay alive while
 * bound. After OK the dialog has already written into the bound set, and Change refreshes the
 * display, copies the set to the last used one and signals.
 */
#include "shared/DesignEditor.h"
#include "shared/LineSetEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/Extended.h"
#include "shared/ColorSwatch.h"
#include "shared/LineSetDialog.h"

QString PenWidthUnit() { return GlobalSettings.UnitSystem == 1 ? QStringLiteral("1/1000 in") : QStringLiteral("1/100 mm"); }

int PenWidthShown(int32_t width) { return Nearest(Extended(width) * UnitFactor); }

// Inverse of PenWidthShown, but both round, so a width may not survive the round trip: with a
// factor of 0.4, a stored 6 shows as 2, and 2 is stored as 5.
int32_t PenWidthStored(long long shown) { return Nearest(Extended(shown) / UnitFactor); }

ColorShape::ColorShape(KindNumber kind, uint32_t color, QWidget* parent)
    : QWidget(parent), kind_(kind), color_(color) {
  // sizeHint depends on kind_, which the initializer list has set by now. A virtual call in a
  // constructor stays in this class, so a derived sizeHint would not be used.
  setFixedSize(sizeHint());
}

void ColorShape::SetColor(uint32_t color) {
  if (color == color_) return;
  color_ = color;
  update();
}

QSize ColorShape::sizeHint() const { return kind_ == skDisc ? QSize(12, 12) : QSize(30, 12); }

void ColorShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColorFromBGR(color_));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height: for a shape of
  // 30 x 12 the rectangle must be 29 x 11 to keep the right and bottom edges visible.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  if (kind_ == skDisc) {
    p.setRenderHint(QPainter::Antialiasing);
    // With antialiasing the half-pixel inset puts the outline on pixel centers, from 0.5 to 10.5
    // in a disc of 12, so that it stays sharp and inside the widget.
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
  } else {
    p.drawRect(r);
  }
}

LineSetEditor::LineSetEditor(QWidget* parent) : QGroupBox("Lines", parent) {
  auto* g = new QGridLayout(this);
  const char* heads[3] = {"Major", "Medium", "Minor"};
  for (int i = 0; i < 3; ++i) {
    auto* h = new QLabel(heads[i], this);
    h->setAlignment(Qt::AlignCenter);
    g->addWidget(h, 0, i + 1, Qt::AlignCenter);
    if (i == 2) minorColumn_ << h;
  }
  g->addWidget(new QLabel("Color on preview", this), 1, 0);
  // Read once, at construction; ShowPens updates the actual colors below but not these discs.
  const uint32_t previewColors[3] = {PreviewLineSet.MajorColor, PreviewLineSet.MediumColor,
                                      PreviewLineSet.MinorColor};
  for (int i = 0; i < 3; ++i) {
    auto* disc = new ColorShape(ColorShape::skDisc, previewColors[i], this);
    g->addWidget(disc, 1, i + 1, Qt::AlignCenter);
    if (i == 2) minorColumn_ << disc;
  }
  g->addWidget(new QLabel("Actual color", this), 2, 0);
  Shape1 = new ColorShape(ColorShape::skRectangle, 0, this);
  Shape2 = new ColorShape(ColorShape::skRectangle, 0, this);
  Shape3 = new ColorShape(ColorShape::skRectangle, 0, this);
  g->addWidget(Shape1, 2, 1, Qt::AlignCenter);
  g->addWidget(Shape2, 2, 2, Qt::AlignCenter);
  g->addWidget(Shape3, 2, 3, Qt::AlignCenter);
  PenWidthLabel = new QLabel("Width " + PenWidthUnit(), this);
  g->addWidget(PenWidthLabel, 3, 0);
  ThickLabel = new QLabel(this);
  MediumWidthLabel = new QLabel(this);
  ThinLabel = new QLabel(this);
  g->addWidget(ThickLabel, 3, 1, Qt::AlignCenter);
  g->addWidget(MediumWidthLabel, 3, 2, Qt::AlignCenter);
  g->addWidget(ThinLabel, 3, 3, Qt::AlignCenter);
  // Together with the heading and the disc added above, this completes what SetMinorVisible hides.
  // A new widget in the minor column must be added to the list too.
  minorColumn_ << Shape3 << ThinLabel;
  ChangeButton = new QPushButton("Change", this);
  ChangeButton->setToolTip("Color and width of lines");
  g->addWidget(ChangeButton, 4, 0, 1, 4, Qt::AlignCenter);
  connect(ChangeButton, &QPushButton::clicked, this, [this] { Change(); });
}

void LineSetEditor::BindLineSet(LineSet* lineSet, LineSet* lastUsed) {
  lineSet_ = lineSet;
  lastUsed_ = lastUsed;
  // The unit system may have changed since construction, so the unit is written again with the
  // widths.
  PenWidthLabel->setText("Width " + PenWidthUnit());
  ShowPens();
}

void LineSetEditor::ShowPens() {
  // Without a bound set the previous colors and widths stay on display.
  if (!lineSet_) return;
  Shape1->SetColor(lineSet_->MajorColor);
  Shape2->SetColor(lineSet_->MediumColor);
  Shape3->SetColor(lineSet_->MinorColor);
  ThickLabel->setText(QString::number(PenWidthShown(lineSet_->MajorWidth)));
  MediumWidthLabel->setText(QString::number(PenWidthShown(lineSet_->MediumWidth)));
  ThinLabel->setText(lineSet_->MinorWidth == 0 ? QStringLiteral("dotted")
                                                : QString::number(PenWidthShown(lineSet_->MinorWidth)));
}

void LineSetEditor::SetMinorVisible(bool visible) {
  for (QWidget* w : minorColumn_) w->setVisible(visible);
}

void LineSetEditor::Change() {
  if (lineSet_) {
    LineSetDialog dlg(window());
    dlg.SetLineSetToEdit(lineSet_);
    if (dlg.exec() == QDialog::Accepted) {
      ShowPens();
      // Copied before the signal, so that its receivers already find the last used set up to date.
      if (lastUsed_) *lastUsed_ = *lineSet_;
      emit LineSetChanged();
    }
  }
  // Runs whatever the dialog's outcome, and after the signal.
  DesignColorsChanged(this);
}
