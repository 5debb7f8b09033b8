#pragma once
// The drawing surface of a document's current page: each operation appends one line
// of content-stream operators. Coordinates are PDF points, origin bottom-left.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_font.h"

namespace ravovev {

class PdfDocument;
struct PdfPage;

enum class PdfAlignment { Left, Right, Centre };

// The text state the canvas tracks so that unchanged settings are not written again.
struct PdfCanvasState {
  const PdfFont* font = nullptr;
  double font_size = 10;
  double char_spacing = 0;
  double word_spacing = 0;
  double scaling = 100;
  double leading = 0;
};

inline constexpr std::string_view kPdfPageFont = "Arial";
inline constexpr double kPdfPageFontSize = 10;
inline constexpr double kPdfMaxFontSize = 300;

class PdfCanvas {
 public:
  explicit PdfCanvas(PdfDocument& document) : document_(&document) {}

  // Makes page the target: resets the state to Arial 10 and writes that selection as
  // the page's first line. The state of the page before is kept in internal entries
  // of its dictionary.
  void StartPage(PdfPage& page);

  // Operators. q/Q also save and restore the tracked state, as they do in the viewer.
  void SaveState();
  void RestoreState();
  void Transform(double a, double b, double c, double d, double e, double f);
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Rectangle(double x, double y, double width, double height);
  void ClosePath();
  void EndPath();
  void Clip();
  // Selects a font by program name ("Arial-Bold") and size; written only when either
  // changed. Raises "unknown font name: ..." and "font size out of range".
  void SetFont(std::string_view name, double size);
  void SetFillColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void SetCharSpacing(double value);
  // Raises "word spacing must not be negative".
  void SetWordSpacing(double value);
  void SetHorizontalScaling(double percent);
  void SetLeading(double value);
  void BeginText();
  void EndText();
  void MoveTextPosition(double x, double y);
  void NextLine();
  void ShowText(std::string_view text);
  // "/name Do"; raises "image not found: name" for an unregistered image.
  void DrawImage(std::string_view name);

  const PdfCanvasState& State() const { return state_; }
  PdfTextStyle TextStyle() const;
  double TextWidth(std::string_view text) const;
  std::size_t FittingCharacters(std::string_view text, double width) const;

  // One line of text in a box; baseline 0.85 x font size below top. With clip the
  // text is clipped to the box.
  void TextInBox(double left, double top, double right, double bottom, std::string_view text,
                 PdfAlignment alignment = PdfAlignment::Left, bool clip = false);
  // Text whose lines are separated by CR LF, laid out line by line with the leading;
  // each line cut to the box width, optionally word-wrapped, and no line started
  // whose top would leave the box.
  void MultiLineTextBox(double left, double top, double right, double bottom, std::string_view text,
                        bool word_wrap);
  // The image scaled to fill the box.
  void DrawImageStretched(std::string_view name, double left, double top, double right, double bottom);
  // The image one pixel per point, its top-left corner at the box's, clipped to the box.
  void DrawImageNaturalSize(std::string_view name, double left, double top, double right, double bottom);

 private:
  PdfPage& Page();
  void Line(const std::vector<double>& operands, std::string_view op);
  void Append(std::string_view text);
  void SelectFont(PdfFont& font, double size);
  void SaveStateIntoPage(PdfPage& page);

  PdfDocument* document_;
  PdfPage* page_ = nullptr;
  PdfCanvasState state_;
  std::vector<PdfCanvasState> saved_states_;
};

}  // namespace ravovev
