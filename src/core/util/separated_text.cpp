/*
 * String routines on byte text: field access by separator and 1-based index, padding, substring
 * cut-outs, repeated replacement, blank trimming and code page 1252 case mapping. GetField,
 * SetField and FieldCount each walk the text counting separators, so they agree on field
 * numbering.
 */
#include "util/separated_text.h"

namespace ravovev {

std::string GetField(std::string_view text, char separator, int n) {
  std::string result;
  if (n < 1) return result;
  int field = 1;
  for (char c : text) {
    if (c == separator) {
      // Reading stops at the separator after field n: in "a|b|c" field 2 is "b".
      if (++field > n) break;
    } else if (field == n) {
      result.push_back(c);
    }
  }
  return result;
}

void SetField(std::string& text, char separator, int n, std::string_view value) {
  if (text.empty() || n < 1 || n > FieldCount(text, separator)) return;
  std::string result;
  result.reserve(text.size() + value.size());
  int field = 1;
  // Field 1 has no separator before it, so its new value goes in before the scan; the old field's
  // characters are then skipped because field equals n.
  if (n == 1) result.append(value);
  for (char c : text) {
    if (c == separator) {
      ++field;
      result.push_back(c);
      // "a||c" with n = 2 and value "x" gives "a|x|c".
      if (field == n) result.append(value);
    } else if (field != n) {
      result.push_back(c);
    }
  }
  text = std::move(result);
}

int FieldCount(std::string_view text, char separator) {
  if (text.empty()) return 0;
  int count = 1;
  for (char c : text)
    if (c == separator) ++count;
  return count;
}

std::string PadLeft(std::string_view text, int width, std::string_view fill) {
  if (width < 0) width = 0;
  // A text longer than width keeps its first width characters.
  if (static_cast<int>(text.size()) > width) return std::string(text.substr(0, width));
  std::string result(text);
  if (fill.empty()) return result;
  while (static_cast<int>(result.size()) < width) result.insert(0, fill);
  return result;
}

std::string IntToStrPad(std::int32_t number, int width) {
  return PadLeft(std::to_string(number), width, "0");
}

std::string TextBefore(std::string_view sub, std::string_view text) {
  auto p = text.find(sub);
  // The empty-sub test matters because find of an empty string returns 0, which would otherwise
  // cut TextBefore's result down to nothing.
  if (sub.empty() || p == std::string_view::npos) return std::string(text);
  return std::string(text.substr(0, p));
}

std::string TextAfter(std::string_view sub, std::string_view text) {
  auto p = text.find(sub);
  if (sub.empty() || p == std::string_view::npos) return std::string(text);
  return std::string(text.substr(p + sub.size()));
}

std::string ReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text) {
  std::string result(text);
  if (old_text.empty()) return result;
  // A new text containing the old one would never finish; replace each original
  // occurrence once instead of looping forever.
  const bool can_recur = new_text.find(old_text) == std::string_view::npos;
  std::size_t from = 0;
  for (;;) {
    // With can_recur the search restarts at 0, so text formed by a replacement is matched again
    // ("aabb", "ab" -> "" gives "ab", then ""); otherwise it resumes after the inserted text, so
    // "a", "a" -> "aa" stops at "aa".
    auto p = result.find(old_text, can_recur ? 0 : from);
    if (p == std::string::npos) break;
    result.replace(p, old_text.size(), new_text);
    from = p + new_text.size();
  }
  return result;
}

std::string TrimSpaces(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  return std::string(text.substr(begin, end - begin));
}

namespace {
bool IsUpperConvertible(unsigned char c) {
  // The lower-case letters of these ranges sit exactly 32 above their upper-case partners, which
  // UpperCase and LowerCase rely on; 0xF7 and 0xD7 are excluded from the ranges.
  return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}
bool IsLowerConvertible(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
}  // namespace

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& ch : result) {
    auto c = static_cast<unsigned char>(ch);
    if (IsUpperConvertible(c)) ch = static_cast<char>(c - 32);
    else if (c == 0x9A) ch = static_cast<char>(0x8A);  // š
    else if (c == 0x9C) ch = static_cast<char>(0x8C);  // œ
    else if (c == 0x9E) ch = static_cast<char>(0x8E);  // ž
    else if (c == 0xFF) ch = static_cast<char>(0x9F);  // ÿ
  }
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& ch : result) {
    auto c = static_cast<unsigned char>(ch);
    if (IsLowerConvertible(c)) ch = static_cast<char>(c + 32);
    else if (c == 0x8A) ch = static_cast<char>(0x9A);
    else if (c == 0x8C) ch = static_cast<char>(0x9C);
    else if (c == 0x8E) ch = static_cast<char>(0x9E);
    else if (c == 0x9F) ch = static_cast<char>(0xFF);
  }
  return result;
}

std::vector<std::string_view> SplitPieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t cut = text.find(separator, start);
    if (cut == std::string_view::npos) {
      // An empty text still yields one empty piece, whereas FieldCount gives 0 for it; the views
      // point into text, which must outlive them.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, cut - start));
    start = cut + 1;
  }
}

}  // namespace ravovev
