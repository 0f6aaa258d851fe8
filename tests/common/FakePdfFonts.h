#pragma once
// Fonts for our PDF writer without a font engine: each byte of a text is a
// glyph of that number in one face of outlines, 0.5 em wide, its outline a box.
#include <string>

#include "output/PdfCanvas.h"

class TFakePdfFonts : public TPdfFonts {
 public:
  double ReferenceEm() const override { return 1000; }
  const TTextLayout& Layout(const TFont&, const std::string& utf8) override {
    lay_ = TTextLayout{};
    lay_.ascent = 800, lay_.descent = 200, lay_.underline = 100, lay_.strikeOut = 300, lay_.lineWidth = 50;
    TGlyphRun run;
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
  TGlyphOutline Outline(int, uint16_t) override {
    return {{'m', 'l', 'l', 'l'}, {{50, 0}, {450, 0}, {450, -700}, {50, -700}}};
  }
  TTextMeasurer& Measurer() override { return measurer_; }

 private:
  TTextLayout lay_;
  TFixedTextMeasurer measurer_;
};
