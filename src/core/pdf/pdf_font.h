#pragma once
// A standard font as used in one document, and text measuring with its widths.
#include <cstddef>
#include <string>
#include <string_view>

#include "pdf/pdf_objects.h"
#include "util/standard_fonts.h"

namespace ravovev {

class PdfFont {
 public:
  PdfFont(std::string name, const StandardFontMetrics& metrics, std::string resource_name, PdfDictionary& object)
      : name_(std::move(name)), metrics_(&metrics), resource_name_(std::move(resource_name)), object_(&object) {}

  const std::string& Name() const { return name_; }                  // "Arial-Bold"
  const StandardFontMetrics& Metrics() const { return *metrics_; }   // Helvetica-Bold
  const std::string& ResourceName() const { return resource_name_; } // "F1"
  PdfDictionary& Object() const { return *object_; }                 // the font dictionary

 private:
  std::string name_;
  const StandardFontMetrics* metrics_;
  std::string resource_name_;
  PdfDictionary* object_;
};

// What text measuring depends on: font, size and the text state of the canvas.
struct PdfTextStyle {
  const StandardFontMetrics* metrics = nullptr;
  double size = 10;
  double char_spacing = 0;   // added after every character with a width
  double word_spacing = 0;   // added after every blank but a final one
  double scaling = 100;      // horizontal scaling in percent
};

// Width of text in points: every character's width (thousandths of the size, scaled),
// the character spacing after each character that has a width and the word spacing
// after each blank; nothing trails the last character.
double PdfTextWidth(const PdfTextStyle& style, std::string_view text);

// The number of characters from the start of text whose width stays within width.
std::size_t PdfFittingCharacters(const PdfTextStyle& style, std::string_view text, double width);

}  // namespace ravovev
