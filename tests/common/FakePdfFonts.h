#pragma once
// Fonts for our PDF writer without a font engine: each byte of a text is a
// glyph of that number in one face of outlines, 0.5 em wide, its outline a box.
#include <string>

#include "canvas/PdfCanvas.h"

class FakePdfFonts : public PdfFonts {
 public:
  double ReferenceEm() const override { return 1000; }
  const TextLayout& Layout(const Font&, const std::string& utf8) override {
    lay_ = TextLayout{};
    lay_.ascent = 800, lay_.descent = 200, lay_.underline = 100, lay_.strikeOut = 300, lay_.lineWidth = 50;
    GlyphRun run;
    for (unsigned char c : utf8) {
      run.at.push_back({lay_.width, 0});
      run.glyphs.push_back(c);
      run.text.push_back(std::string(1, char(c)));
      lay_.width += 500;
    }
    lay_.runs.push_back(run);
    return lay_;
  }
  double Advance(int, uint16_t) override { return 500; }
  std::string Table(int, uint32_t) override { return {}; }
  std::string PostScriptName(int) override { return "Fake"; }
  bool TrueType(int) override { return false; }
  GlyphOutline Outline(int, uint16_t) override {
    GlyphOutline box;
    box.ops = {'m', 'l', 'l', 'l'};
    box.pts = {{50, 0}, {450, 0}, {450, -700}, {50, -700}};
    return box;
  }
  TextMeasurer& Measurer() override { return measurer_; }

 private:
  TextLayout lay_;
  FixedTextMeasurer measurer_;
};
