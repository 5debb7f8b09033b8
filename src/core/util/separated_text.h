#pragma once
// Field-separated text and the small string routines every reader and writer of the
// program's text formats shares. Text is code page 1252 bytes: one byte is one
// character, positions and field indices count from 1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ravovev {

// Field n (1-based) of text; empty for an empty field, an index < 1 or beyond the last field.
std::string GetField(std::string_view text, char separator, int n);

// Replaces field n of text by value. Index < 1, above the field count, or an empty
// text leaves the text unchanged. An empty field (also an empty first one) is filled.
void SetField(std::string& text, char separator, int n, std::string_view value);

// 0 for the empty text, otherwise 1 + number of separators.
int FieldCount(std::string_view text, char separator);
// All fields of text at once, as views into it: "a|b|" gives "a", "b", "". One pass,
// where reading field after field with GetField would rescan the text each time.
std::vector<std::string_view> SplitPieces(std::string_view text, char separator);

// Cuts text to width, or prefixes fill until the result is at least width long.
// An empty fill returns the text unchanged (it could never grow).
std::string PadLeft(std::string_view text, int width, std::string_view fill);

// Decimal text of number, padded or cut to width with "0" (12345 at width 3 -> "123").
std::string IntToStrPad(std::int32_t number, int width);

// Text before / after the first occurrence of sub; the whole text when sub is absent.
std::string TextBefore(std::string_view sub, std::string_view text);
std::string TextAfter(std::string_view sub, std::string_view text);

// Replaces the first occurrence of old_text again and again, always searching from the
// start, until none is left — so occurrences created by a replacement go too
// ("aabb", "ab" -> "" gives ""). new_text must not contain old_text.
std::string ReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text);

// Removes blanks (code 32 only) from both ends.
std::string TrimSpaces(std::string_view text);

// Upper case of code page 1252 text (ASCII letters and the accented Latin-1 letters).
std::string UpperCase(std::string_view text);
// Lower case of code page 1252 text.
std::string LowerCase(std::string_view text);

}  // namespace ravovev
