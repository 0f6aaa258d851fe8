#pragma once
// The about box and the questions file.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  QLabel* VersionLabel = nullptr;
  QLabel* MakerLabel = nullptr;
  QLabel* MailLabel = nullptr;  // click: mail to the maker
  QLabel* WebLabel = nullptr;   // click: the maker's web site
  QPushButton* OkButton = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void OpenLink(QLabel* link, const QString& url, const QString& address);
};

// The four numbers major.minor.release.build of a build version such as "0.1.0"
// (missing numbers are 0); empty when it is not such a version.
QString FileVersionText(const QString& buildVersion);

// Where "Faq.htm" is for a program in programDir: beside it, else (installed)
// in the data folder; programDir when neither has it.
QString FaqDirectoryFrom(const QString& programDir);
// Opens "Faq.htm" of the running program with the desktop's program for it.
void OpenFaq(QWidget* parent);
// The same from directory; false (after an error box) when the file is
// missing or no program is set to open it.
bool OpenFaqIn(QWidget* parent, const QString& directory);
