#pragma once
// A round push button showing a colour and a caption, drawn on its own face.
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class RoundButton : public QWidget {
  Q_OBJECT

 public:
  explicit RoundButton(QWidget* parent = nullptr);

  uint32_t ButtonColor() const { return color_; }  // 0x00BBGGRR
  void SetButtonColor(uint32_t color);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);  // an empty caption is not taken

  bool Down() const { return down_; }
  // The clickable face, known once the control has been painted.
  const std::optional<QRegion>& FaceRegion() const { return face_; }
  // White on dark faces (r + g + b <= 384), black on light ones, grey when disabled.
  QColor CaptionColor() const;

  // A caption cut around its mnemonic: "&" before the last character marks the next one.
  struct CaptionParts {
    QString before, mnemonic, after;
    bool hasMnemonic = false;
  };
  static CaptionParts SplitCaption(const QString& caption);

  QSize sizeHint() const override { return QSize(50, 50); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  uint32_t color_;
  QString caption_;
  bool down_ = false;
  std::optional<QRegion> face_;
};
