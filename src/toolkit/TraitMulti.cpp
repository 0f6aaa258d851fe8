/*
 * Shows the colour and width of three pens from a line set that the caller owns, and opens a
 * dialog to edit them. BindLineSet stores the pointers and fills the frame through ShowPens, which
 * Change calls again after OK. Widths are kept in one stored unit and converted for display by the
 * functions at the top. TColourShape paints the colour samples. An OK also copies the whole set to
 * the last-used one before LineSetChanged tells listeners.
 */
#include "toolkit/FrameRegistry.h"
#include "toolkit/TraitMulti.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/Extended.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/DefTraitMulti.h"

QString PenWidthUnit() { return Settings.UnitSystem == 1 ? QStringLiteral("1/1000 in") : QStringLiteral("1/100 mm"); }

// Rounding makes the trip through the shown unit lossy: with a factor of 1/2.54, 24 shows as 9
// (9.45), and PenWidthStored turns 9 into 23 (22.86).
int PenWidthShown(int32_t width) { return Nearest(Extended(width) * UnitFactor); }

int32_t PenWidthStored(long long shown) { return Nearest(Extended(shown) / UnitFactor); }

TColourShape::TColourShape(TKind kind, uint32_t colour, QWidget* parent)
    : QWidget(parent), kind_(kind), colour_(colour) {
  setFixedSize(sizeHint());
}

void TColourShape::SetColour(uint32_t colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

QSize TColourShape::sizeHint() const { return kind_ == skDisc ? QSize(12, 12) : QSize(30, 12); }

void TColourShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColorFromBGR(colour_));
  // A one-pixel outline of a QRect paints one pixel beyond its width and height: 30 x 12 is cut to
  // 29 x 11 so that the right and bottom edges stay visible.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  if (kind_ == skDisc) {
    p.setRenderHint(QPainter::Antialiasing);
    // Smoothed strokes straddle the path, so half a pixel is taken off each side to keep the
    // outline within the widget.
    p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
  } else {
    p.drawRect(r);
  }
}

TFrTraitMulti::TFrTraitMulti(QWidget* parent) : QGroupBox("Lines", parent) {
  auto* g = new QGridLayout(this);
  const char* heads[3] = {"Major", "Medium", "Minor"};
  for (int i = 0; i < 3; ++i) {
    auto* h = new QLabel(heads[i], this);
    h->setAlignment(Qt::AlignCenter);
    g->addWidget(h, 0, i + 1, Qt::AlignCenter);
    // Minor-column widgets are gathered as they are made, for SetMinorVisible; a new one must join
    // the list or it stays visible.
    if (i == 2) minorColumn_ << h;
  }
  g->addWidget(new QLabel("Color on preview", this), 1, 0);
  // Read once, at construction: ShowPens refreshes the actual colours but not these discs.
  const uint32_t previewColours[3] = {PreviewLineSet.MajorColour, PreviewLineSet.MediumColour,
                                      PreviewLineSet.MinorColour};
  for (int i = 0; i < 3; ++i) {
    auto* disc = new TColourShape(TColourShape::skDisc, previewColours[i], this);
    g->addWidget(disc, 1, i + 1, Qt::AlignCenter);
    if (i == 2) minorColumn_ << disc;
  }
  g->addWidget(new QLabel("Actual color", this), 2, 0);
  Shape1 = new TColourShape(TColourShape::skRectangle, 0, this);
  Shape2 = new TColourShape(TColourShape::skRectangle, 0, this);
  Shape3 = new TColourShape(TColourShape::skRectangle, 0, this);
  g->addWidget(Shape1, 2, 1, Qt::AlignCenter);
  g->addWidget(Shape2, 2, 2, Qt::AlignCenter);
  g->addWidget(Shape3, 2, 3, Qt::AlignCenter);
  LblEpaisseurTrait = new QLabel("Width " + PenWidthUnit(), this);
  g->addWidget(LblEpaisseurTrait, 3, 0);
  LblEpBig = new QLabel(this);
  LblEpMiddle = new QLabel(this);
  LblEpSmall = new QLabel(this);
  g->addWidget(LblEpBig, 3, 1, Qt::AlignCenter);
  g->addWidget(LblEpMiddle, 3, 2, Qt::AlignCenter);
  g->addWidget(LblEpSmall, 3, 3, Qt::AlignCenter);
  minorColumn_ << Shape3 << LblEpSmall;
  BtChange = new QPushButton("Change", this);
  BtChange->setToolTip("Color and width of lines");
  g->addWidget(BtChange, 4, 0, 1, 4, Qt::AlignCenter);
  connect(BtChange, &QPushButton::clicked, this, [this] { Change(); });
}

void TFrTraitMulti::BindLineSet(TLineSet* lineSet, TLineSet* lastUsed) {
  lineSet_ = lineSet;
  lastUsed_ = lastUsed;
  // The unit system may have changed since the label was made.
  LblEpaisseurTrait->setText("Width " + PenWidthUnit());
  ShowPens();
}

void TFrTraitMulti::ShowPens() {
  if (!lineSet_) return;
  Shape1->SetColour(lineSet_->MajorColour);
  Shape2->SetColour(lineSet_->MediumColour);
  Shape3->SetColour(lineSet_->MinorColour);
  LblEpBig->setText(QString::number(PenWidthShown(lineSet_->MajorWidth)));
  LblEpMiddle->setText(QString::number(PenWidthShown(lineSet_->MediumWidth)));
  // Width 0 stands for a dotted line, but for the minor pen alone; the other two would show 0.
  LblEpSmall->setText(lineSet_->MinorWidth == 0 ? QStringLiteral("dotted")
                                                : QString::number(PenWidthShown(lineSet_->MinorWidth)));
}

void TFrTraitMulti::SetMinorVisible(bool visible) {
  for (QWidget* w : minorColumn_) w->setVisible(visible);
}

void TFrTraitMulti::Change() {
  if (lineSet_) {
    TWinDefTraitMulti dlg(window());
    dlg.SetLineSetToEdit(lineSet_);
    if (dlg.exec() == QDialog::Accepted) {
      ShowPens();
      if (lastUsed_) *lastUsed_ = *lineSet_;
      emit LineSetChanged();
    }
  }
  // Reached after Cancel and without a bound set too, unlike the signal above.
  DesignColoursChanged(this);
}
