#include "AboutDialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "QtOpener.h"

namespace {
const char* const kTitle = "Tesselor";

// The maker's texts are kept scrambled so that they cannot be found or
// patched in the binary by a plain text search. Scramble runs only at
// compile time: the plain literals never reach the object file.
template <size_t N>
struct ScrambledText {
  std::array<uint8_t, N - 1> bytes{};
};

constexpr uint8_t ScrambleKey(size_t i) { return static_cast<uint8_t>(0x9D + 37 * i); }
constexpr uint8_t ScrambleShift(size_t i) { return static_cast<uint8_t>(11 * i + 5); }

template <size_t N>
consteval ScrambledText<N> Scramble(const char (&plain)[N]) {
  ScrambledText<N> s;
  for (size_t i = 0; i + 1 < N; ++i)
    s.bytes[i] = static_cast<uint8_t>((static_cast<uint8_t>(plain[i]) ^ ScrambleKey(i)) + ScrambleShift(i));
  return s;
}

template <size_t N>
QString Unscramble(const ScrambledText<N>& s) {
  // Volatile reads keep the optimiser from folding the plain text back into the object.
  const volatile uint8_t* in = s.bytes.data();
  std::string out(N - 1, '\0');
  for (size_t i = 0; i + 1 < N; ++i)
    out[i] = static_cast<char>(static_cast<uint8_t>(in[i] - ScrambleShift(i)) ^ ScrambleKey(i));
  return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

constexpr auto kMakerName = Scramble("The Tesselor authors");
constexpr auto kMakerMail = Scramble("tesselor@example.org");
constexpr auto kMakerWeb = Scramble("https://tesselor.example.org");

const char* const kMailSubject = "?Subject=Suggestion for Tesselor";

// A mail or web address: blue and underlined, red under the pointer.
class LinkText : public QLabel {
 public:
  explicit LinkText(const QString& text) : QLabel(text) {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    ShowAddress(text);
  }

  void ShowAddress(const QString& text) {
    setText(text);
    SetColors(Qt::blue, {});
  }
  void ShowWaiting() {
    setText("Wait, opening browser");
    SetColors(Qt::black, Qt::yellow);
  }

  std::function<void()> OnClick;

 protected:
  void enterEvent(QEnterEvent*) override { SetColors(Qt::red, {}); }
  void leaveEvent(QEvent*) override { SetColors(Qt::blue, {}); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
  }

 private:
  void SetColors(const QColor& text, const QColor& back) {
    QPalette pal = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    pal.setColor(QPalette::WindowText, text);
    if (back.isValid()) pal.setColor(QPalette::Window, back);
    setPalette(pal);
  }
};

QPixmap ProgramIcon() {
  const QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) return icon.pixmap(48, 48);
  // No icon set by the application: a small sheet of graph paper.
  QPixmap pm(48, 48);
  pm.fill(Qt::white);
  QPainter p(&pm);
  for (int i = 0; i <= 8; ++i) {
    p.setPen(i % 4 == 0 ? QColor(0x01, 0x8A, 0xEF) : QColor(0xA0, 0xD8, 0xFF));
    p.drawLine(4 + 5 * i, 4, 4 + 5 * i, 44);
    p.drawLine(4, 4 + 5 * i, 44, 4 + 5 * i);
  }
  p.setPen(Qt::black);
  p.drawRect(0, 0, 47, 47);
  return pm;
}

void ErrorBox(QWidget* parent, const QString& text, const QString& detail) {
  QMessageBox box(QMessageBox::Critical, kTitle, text, QMessageBox::Ok, parent);
  if (!detail.isEmpty()) box.setInformativeText(detail);
  box.exec();
}

void CentreOnScreen(QWidget* w) {
  if (const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
    w->move(s->geometry().center() - QPoint(w->width() / 2, w->height() / 2));
}
}  // namespace

QString FileVersionText(const QString& buildVersion) {
  const QStringList parts = buildVersion.split('.');
  if (buildVersion.isEmpty() || parts.size() > 4) return {};
  QStringList numbers;
  for (const QString& part : parts) {
    if (part.isEmpty()) return {};
    for (const QChar c : part)
      if (c < '0' || c > '9') return {};
    bool ok = false;
    const uint n = part.toUInt(&ok);
    if (!ok) return {};
    numbers << QString::number(n);
  }
  while (numbers.size() < 4) numbers << "0";
  return numbers.join('.');
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("About Tesselor");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* icon = new QLabel;
  icon->setPixmap(ProgramIcon());
  icon->setAlignment(Qt::AlignTop);

  auto* name = new QLabel("Name of the software : Tesselor - Version");
#ifdef TESSELOR_VERSION
  VersionLabel = new QLabel(FileVersionText(TESSELOR_VERSION));
#else
  VersionLabel = new QLabel;
#endif
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(4);
  nameRow->addWidget(name);
  nameRow->addWidget(VersionLabel);
  nameRow->addStretch(1);

  MakerLabel = new QLabel(Unscramble(kMakerName));
  QFont bold = MakerLabel->font();
  bold.setBold(true);
  MakerLabel->setFont(bold);
  auto* place = new QLabel("Worldwide, 2026");

  const QString mail = Unscramble(kMakerMail);
  const QString web = Unscramble(kMakerWeb);
  auto* mailLink = new LinkText(mail);
  auto* webLink = new LinkText(web);
  MailLabel = mailLink;
  WebLabel = webLink;
  mailLink->OnClick = [this, mailLink, mail] { OpenLink(mailLink, "mailto:" + mail + kMailSubject, mail); };
  webLink->OnClick = [this, webLink, web] { OpenLink(webLink, web, web); };

  OkButton = new QPushButton("Press any key to close");
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* texts = new QVBoxLayout;
  texts->addLayout(nameRow);
  texts->addSpacing(8);
  texts->addWidget(MakerLabel);
  texts->addWidget(place);
  texts->addSpacing(8);
  texts->addWidget(MailLabel, 0, Qt::AlignLeft);
  texts->addWidget(WebLabel, 0, Qt::AlignLeft);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addSpacing(12);
  top->addLayout(texts, 1);

  auto* v = new QVBoxLayout(this);
  v->addLayout(top);
  v->addSpacing(8);
  v->addWidget(OkButton, 0, Qt::AlignHCenter);
  setFixedSize(v->sizeHint());

  // Keys go to the form first: any key closes the box, whatever has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  OkButton->setFocus();
}

void AboutDialog::OpenLink(QLabel* link, const QString& url, const QString& address) {
  auto* text = static_cast<LinkText*>(link);
  text->ShowWaiting();
  text->repaint();
  if (!OpenWithDesktop(QUrl(url, QUrl::TolerantMode)))
    QMessageBox::critical(this, kTitle, "Unable to start web browser");
  text->ShowAddress(address);
  OkButton->setFocus();
}

void AboutDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  CentreOnScreen(this);
}

void AboutDialog::keyPressEvent(QKeyEvent*) { accept(); }

bool AboutDialog::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this) {
    accept();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

bool OpenFaqIn(QWidget* parent, const QString& directory) {
  const QString path = QDir(directory).absoluteFilePath("Faq.htm");
  const QString text = "Unable to find the file of frequently asked questions";
  if (!QFileInfo(path).isFile()) {
    ErrorBox(parent, text, "It should be " + QDir::toNativeSeparators(path) + ".");
    return false;
  }
  if (!OpenWithDesktop(QUrl::fromLocalFile(path))) {
    ErrorBox(parent, text,
             "The file " + QDir::toNativeSeparators(path) +
                 " is there, but no program is set to open it. Open it in a web browser.");
    return false;
  }
  return true;
}

QString FaqDirectoryFrom(const QString& programDir) {
#ifdef TESSELOR_DATA_FROM_BIN
  // Installed: the programs in bin, the file in the data folder.
  if (!QFileInfo(QDir(programDir).filePath("Faq.htm")).isFile()) {
    const QString installed = QDir::cleanPath(QDir(programDir).filePath(TESSELOR_DATA_FROM_BIN));
    if (QFileInfo(QDir(installed).filePath("Faq.htm")).isFile()) return installed;
  }
#endif
  return programDir;
}

void OpenFaq(QWidget* parent) { OpenFaqIn(parent, FaqDirectoryFrom(QCoreApplication::applicationDirPath())); }
