#pragma once
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/DataDir.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "canvas/RecordingCanvas.h"
#include "../common/Lines.h"

// A printer reporting a fixed printable area, portrait sizes in mm.
class FakePrinter : public PrinterService {
 public:
  Extended w = 0, h = 0;
  bool present = true;
  int lastOrientation = -1;
  bool PrintableArea(int o, Extended& wm, Extended& hm) override {
    lastOrientation = o;
    if (!present) return false;
    wm = o == 1 ? h : w;
    hm = o == 1 ? w : h;
    return true;
  }
};

// Fresh global state for every test: default settings, no printer, a private data directory.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tesselor-test-XXXXXX";
    dir_ = mkdtemp(tmpl);
    SetDataDir(dir_);
    ResetSettings();
    SetPrinterService(nullptr);
    PrintableWidth = 19.93L;
    PrintableHeight = 28.7L;
  }
  void TearDown() override {
    SetPrinterService(nullptr);
    SetDataDir("");
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  std::string dir_;
};

// While it lives, writes past limit bytes fail with EFBIG: a failed write that
// root meets too, unlike a read-only directory.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit l = old_;
    l.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &l);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

// The names in a directory, sorted, without "." and "..".
inline std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (std::string n = e->d_name; n != "." && n != "..") names.push_back(n);
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}
