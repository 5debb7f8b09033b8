/*
 * Turns drawing calls into PDF content-stream text appended to the current page's contents, one
 * operator per line. It tracks the text state (font, size, spacings, scaling, leading), so setters
 * skip unchanged values and measurements use the current font metrics. Every operation that writes
 * to a page goes through Page(), which raises until StartPage has supplied a page. SaveState and
 * RestoreState pair q and Q with a stack of tracked states. The box methods measure text to align,
 * cut and wrap it, and the image methods wrap DrawImage in a transform inside a saved state.
 */
#include "pdf/pdf_canvas.h"

#include "pdf/pdf_document.h"
#include "pdf/pdf_error.h"
#include "pdf/pdf_format.h"
#include "pdf/pdf_objects.h"
#include "util/numbers.h"

namespace ravovev {
namespace {

// Baseline of the first line below the top of a text box, in font sizes.
constexpr double kAscentFactor = 0.85;

// A resource name is written as "/" followed by its escaped form.
std::string NameText(std::string_view name) { return "/" + EscapePdfName(name); }

// Gives 0 when the key is missing or is not a number; DrawImageNaturalSize then scales by 0.
double ImageDimension(const PdfStream& image, std::string_view key) {
  const auto* number = dynamic_cast<const PdfNumber*>(image.Dictionary().Find(key));
  return number ? number->Value() : 0;
}

// Cuts a trailing line break (CR LF, LF or CR) off a line.
std::string_view WithoutLineBreak(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// Cuts trailing blanks and line breaks: what of a token takes room on the line.
std::string_view VisiblePart(std::string_view token) {
  while (!token.empty() && (token.back() == '\n' || token.back() == '\r' || token.back() == ' '))
    token.remove_suffix(1);
  return token;
}

// Splits text into tokens that each end after a blank or after a line break (LF, or a
// CR not followed by LF).
std::vector<std::string_view> Tokens(std::string_view text) {
  // Each token keeps its ending character: "ab cd\r\nx" gives "ab ", "cd\r\n" and "x", because a
  // CR followed by LF does not end a token, while the LF after it does.
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool ends = c == ' ' || c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
    if (ends) {
      tokens.push_back(text.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  // The trailing piece without a blank or line break becomes the last token.
  if (start < text.size()) tokens.push_back(text.substr(start));
  return tokens;
}

// The end is either an LF or a lone CR, matching the token endings above.
bool EndsWithLineBreak(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

}  // namespace

PdfPage& PdfCanvas::Page() {
  if (!page_) throw PdfError("no document is open: no canvas");
  return *page_;
}

// Appends to the page's contents stream, so it raises through Page() when no page has been
// started.
void PdfCanvas::Append(std::string_view text) { Page().contents->Data().append(text); }

// Each operand is formatted by FormatPdfNumber and followed by a blank, then the operator and a
// line feed, so MoveTo writes "x y m".
void PdfCanvas::Line(const std::vector<double>& operands, std::string_view op) {
  std::string line;
  for (double value : operands) {
    line += FormatPdfNumber(value);
    line += ' ';
  }
  line += op;
  line += '\n';
  Append(line);
}

// Keeps the outgoing page's tracked text state in its dictionary before StartPage resets the state
// for the next page.
void PdfCanvas::SaveStateIntoPage(PdfPage& page) {
  auto& dict = *page.dictionary;
  dict.Set("FontName", std::make_unique<PdfText>(state_.font ? state_.font->Name() : std::string()), true);
  dict.Set("FontSize", std::make_unique<PdfReal>(state_.font_size), true);
  dict.Set("CharSpacing", std::make_unique<PdfReal>(state_.char_spacing), true);
  dict.Set("WordSpacing", std::make_unique<PdfReal>(state_.word_spacing), true);
  dict.Set("HorizontalScaling", std::make_unique<PdfReal>(state_.scaling), true);
  dict.Set("Leading", std::make_unique<PdfReal>(state_.leading), true);
}

// The old page's state is stored before page_ moves on. The reset state and the empty stack mean
// no q or Q pairing carries across pages.
void PdfCanvas::StartPage(PdfPage& page) {
  if (page_) SaveStateIntoPage(*page_);
  page_ = &page;
  state_ = PdfCanvasState{};
  saved_states_.clear();
  SelectFont(document_->Font(kPdfPageFont), kPdfPageFontSize);
}

void PdfCanvas::SelectFont(PdfFont& font, double size) {
  // The font is added to the current page's font resources on every selection, so each page that
  // selects a font lists it.
  Page().fonts->SetReference(font.ResourceName(), font.Object());
  state_.font = &font;
  state_.font_size = size;
  Append(NameText(font.ResourceName()) + " " + FormatPdfNumber(size) + " Tf\n");
}

void PdfCanvas::SaveState() {
  Append("q\n");
  saved_states_.push_back(state_);
}

// Q is always written, but the tracked state is popped only when a saved state exists. An
// unmatched restore therefore keeps the current tracked state.
void PdfCanvas::RestoreState() {
  Append("Q\n");
  if (!saved_states_.empty()) {
    state_ = saved_states_.back();
    saved_states_.pop_back();
  }
}

void PdfCanvas::Transform(double a, double b, double c, double d, double e, double f) {
  Line({a, b, c, d, e, f}, "cm");
}
void PdfCanvas::MoveTo(double x, double y) { Line({x, y}, "m"); }
void PdfCanvas::LineTo(double x, double y) { Line({x, y}, "l"); }
void PdfCanvas::Rectangle(double x, double y, double width, double height) { Line({x, y, width, height}, "re"); }
void PdfCanvas::ClosePath() { Append("h\n"); }
void PdfCanvas::EndPath() { Append("n\n"); }
void PdfCanvas::Clip() { Append("W\n"); }

void PdfCanvas::SetFont(std::string_view name, double size) {
  // Called first so that a missing page raises before the name and size checks.
  Page();
  if (StandardBaseFont(name).empty()) throw PdfError("unknown font name: " + std::string(name));
  // The negated range test also rejects NaN; the allowed range is 0 to kPdfMaxFontSize.
  if (!(size >= 0 && size <= kPdfMaxFontSize)) throw PdfError("font size out of range");
  PdfFont& font = document_->Font(name);  // registered only once it is certain to be used
  // With font and size unchanged no Tf is written, but the page still gets a reference to the font
  // in its resources.
  if (state_.font == &font && state_.font_size == size) {
    Page().fonts->SetReference(font.ResourceName(), font.Object());
    return;
  }
  SelectFont(font, size);
}

void PdfCanvas::SetFillColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Each byte is mapped to 0..1: 255, 128, 0 gives 1, about 0.502, and 0.
  Line({red / 255.0, green / 255.0, blue / 255.0}, "rg");
}

void PdfCanvas::SetCharSpacing(double value) {
  // Called so that no page raises before the tracked state changes.
  Page();
  if (value == state_.char_spacing) return;
  state_.char_spacing = value;
  Line({value}, "Tc");
}

void PdfCanvas::SetWordSpacing(double value) {
  Page();
  // A negative value raises before the tracked state is compared or changed.
  if (value < 0) throw PdfError("word spacing must not be negative");
  if (value == state_.word_spacing) return;
  state_.word_spacing = value;
  Line({value}, "Tw");
}

void PdfCanvas::SetHorizontalScaling(double percent) {
  Page();
  if (percent == state_.scaling) return;
  state_.scaling = percent;
  Line({percent}, "Tz");
}

void PdfCanvas::SetLeading(double value) {
  Page();
  if (value == state_.leading) return;
  state_.leading = value;
  Line({value}, "TL");
}

void PdfCanvas::BeginText() { Append("BT\n"); }
void PdfCanvas::EndText() { Append("ET\n"); }
void PdfCanvas::MoveTextPosition(double x, double y) { Line({x, y}, "Td"); }
void PdfCanvas::NextLine() { Append("T*\n"); }

void PdfCanvas::ShowText(std::string_view text) { Append("(" + EscapePdfText(text) + ") Tj\n"); }

void PdfCanvas::DrawImage(std::string_view name) {
  PdfStream* image = document_->FindImage(name);
  if (!image) throw PdfError("image not found: " + std::string(name));
  // The image is listed in this page's XObject resources before the Do operator names it.
  Page().xobjects->SetReference(std::string(name), *image);
  Append(NameText(name) + " Do\n");
}

PdfTextStyle PdfCanvas::TextStyle() const {
  // Metrics are null while no font is selected.
  return PdfTextStyle{state_.font ? &state_.font->Metrics() : nullptr, state_.font_size, state_.char_spacing,
                      state_.word_spacing, state_.scaling};
}

double PdfCanvas::TextWidth(std::string_view text) const { return PdfTextWidth(TextStyle(), text); }

std::size_t PdfCanvas::FittingCharacters(std::string_view text, double width) const {
  return PdfFittingCharacters(TextStyle(), text, width);
}

void PdfCanvas::TextInBox(double left, double top, double right, double bottom, std::string_view text,
                          PdfAlignment alignment, bool clip) {
  Page();
  const double box_width = right - left;
  double offset = 0;
  // A right-aligned text 37 wide in a 100-wide box gets offset 63. A text wider than the box gives
  // a negative offset, so it starts left of the box.
  if (alignment == PdfAlignment::Right) offset = RoundHalfEven(box_width - TextWidth(text));
  // Centring halves the spare room and rounds half to even: (100 - 37) / 2 = 31.5 becomes 32.
  if (alignment == PdfAlignment::Centre) offset = RoundHalfEven((box_width - TextWidth(text)) / 2);
  // The box path only sets the clip: EndPath paints nothing, and the clip lasts until
  // RestoreState.
  if (clip) {
    SaveState();
    MoveTo(left, top);
    LineTo(right, top);
    LineTo(right, bottom);
    LineTo(left, bottom);
    ClosePath();
    Clip();
    EndPath();
  }
  BeginText();
  // The baseline sits 0.85 font sizes below top: for a 10-point font, 8.5 below.
  MoveTextPosition(left + offset, top - kAscentFactor * state_.font_size);
  ShowText(text);
  EndText();
  if (clip) RestoreState();
}

void PdfCanvas::MultiLineTextBox(double left, double top, double right, double bottom, std::string_view text,
                                 bool word_wrap) {
  Page();
  const double box_width = right - left;
  // Lines are shown without their line break and cut to the characters that fit the box width.
  const auto show_cut = [&](std::string_view line) {
    line = WithoutLineBreak(line);
    ShowText(line.substr(0, FittingCharacters(line, box_width)));
  };
  BeginText();
  MoveTextPosition(left, top - kAscentFactor * state_.font_size);
  std::string_view line;  // the collected tokens: always a contiguous piece of text
  bool stopped = false;
  // After T* the next line's top is lowered by the leading. Layout stops once less than one font
  // size remains above bottom: with bottom 100, size 10 and a new top of 105, no further line
  // starts.
  const auto end_line = [&]() {
    show_cut(line);
    NextLine();
    top -= state_.leading;
    line = {};
    if (bottom + state_.font_size > top) stopped = true;
  };
  for (std::string_view token : Tokens(text)) {
    if (word_wrap && !line.empty() && !EndsWithLineBreak(line)) {
      // Tokens are adjacent pieces of text, so extending line's view by the token's visible length
      // stays inside text. The blank or break that ends the token is not measured.
      const std::string_view candidate(line.data(), line.size() + VisiblePart(token).size());
      // A token alone wider than the box stays on its own line and is cut there.
      if (TextWidth(VisiblePart(candidate)) > box_width) {
        end_line();
        if (stopped) break;
      }
    }
    // The line is the view from its first token up to the end of this one.
    line = line.empty() ? token : std::string_view(line.data(), line.size() + token.size());
    if (EndsWithLineBreak(line)) {
      end_line();
      if (stopped) break;
    }
  }
  // The last line, which has no line break, is shown without a following T*.
  if (!stopped && !line.empty()) show_cut(line);
  EndText();
}

void PdfCanvas::DrawImageStretched(std::string_view name, double left, double top, double right, double bottom) {
  // The check comes before SaveState, so a missing image leaves no unmatched q in the stream.
  if (!document_->FindImage(name)) throw PdfError("image not found: " + std::string(name));
  SaveState();
  // Maps the image's unit square onto the box. The box from 50 to 150 across and from 600 to 700
  // up gives "100 0 0 100 50 600 cm".
  Transform(right - left, 0, 0, top - bottom, left, bottom);
  DrawImage(name);
  RestoreState();
}

void PdfCanvas::DrawImageNaturalSize(std::string_view name, double left, double top, double right, double bottom) {
  const PdfStream* image = document_->FindImage(name);
  if (!image) throw PdfError("image not found: " + std::string(name));
  const double width = ImageDimension(*image, "Width");
  const double height = ImageDimension(*image, "Height");
  SaveState();
  Rectangle(left, bottom, right - left, top - bottom);
  Clip();
  EndPath();
  // The image is scaled to its pixel size with its top at the box top. A 200 by 100 image in a box
  // whose top is 700 is drawn from y = 600.
  Transform(width, 0, 0, height, left, top - height);
  DrawImage(name);
  RestoreState();
}

}  // namespace ravovev
