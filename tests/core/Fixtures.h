#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/DataDir.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "platform/Recording.h"
#include "../common/Lines.h"

// A printer reporting a fixed printable area, portrait sizes in mm.
class TFakePrinter : public TPrinterService {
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
    OriginX = OriginY = 0;
  }
  void TearDown() override {
    SetPrinterService(nullptr);
    SetDataDir("");
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  std::string dir_;
};

