/*
 * Turns the PDF object model into file text: each object type appends its own syntax to a shared
 * output string, arrays and dictionaries recurse into what they own, and the two escape helpers
 * keep literal strings and names valid. Dictionaries write their entries in the order they were
 * set and skip internal ones. Streams set their Length at write time. References print either the
 * number captured when they were made or the target's number at write time. The object table wraps
 * each indirect object in "n 0 obj" … "endobj".
 */
#include "pdf/pdf_objects.h"

#include <charconv>
#include <string>

namespace ravovev {
namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool NameNeedsEscape(unsigned char c) {
  // Below '!' covers space and the control bytes, above '~' covers DEL and every byte from 128 up,
  // so a space becomes "#20" and code page 1252 'é' (0xE9) becomes "#E9".
  if (c < '!' || c > '~') return true;
  switch (c) {
    case '#': case '%': case '(': case ')': case '/': case '<': case '>':
    case '[': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string EscapePdfText(std::string_view text) {
  std::string out;
  // Most texts need few escapes, so a little room over the input size usually avoids regrowing.
  out.reserve(text.size() + 8);
  for (char c : text) {
    switch (c) {
      case '(': out += "\\("; break;
      case ')': out += "\\)"; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      // Bytes from 128 up pass unchanged, so the text keeps its code page 1252 bytes.
      default: out += c;
    }
  }
  return out;
}

std::string EscapePdfName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (NameNeedsEscape(c)) {
      out += '#';
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

void PdfNull::Write(std::string& out) { out += "null"; }

void PdfBoolean::Write(std::string& out) { out += value_ ? "true" : "false"; }

void PdfNumber::Write(std::string& out) { out += std::to_string(value_); }

void PdfReal::Write(std::string& out) {
  char buffer[64];
  // to_chars does not depend on the locale, so the decimal separator is always '.'; 64 bytes hold
  // any double in the shortest form that reads back exactly.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value_);
  out.append(buffer, result.ptr);
}

void PdfText::Write(std::string& out) {
  out += '(';
  out += EscapePdfText(value_);
  out += ')';
}

void PdfName::Write(std::string& out) {
  out += '/';
  out += EscapePdfName(value_);
}

void PdfArray::Write(std::string& out) {
  out += '[';
  for (auto& element : elements_) {
    element->Write(out);
    // Every element, the last one included, is followed by a space, so [1 2] is written "[1 2 ]".
    out += ' ';
  }
  out += ']';
}

void PdfDictionary::Set(std::string_view key, PdfObjectPtr value, bool internal) {
  // Removing first keeps one entry per key; setting an existing key again moves it to the end of
  // the written order.
  Remove(key);
  entries_.push_back(Entry{std::string(key), std::move(value), internal});
}

void PdfDictionary::SetReference(std::string_view key, PdfObject& target) {
  Set(key, std::make_unique<PdfReference>(target));
}

PdfObject* PdfDictionary::Find(std::string_view key) const {
  // A linear search, fine for the few keys a PDF dictionary holds; the first match wins.
  for (const auto& entry : entries_)
    if (entry.key == key) return entry.value.get();
  return nullptr;
}

bool PdfDictionary::Remove(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->key == key) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

void PdfDictionary::Write(std::string& out) {
  out += "<<\r\n";
  for (auto& entry : entries_) {
    if (entry.internal) continue;
    out += '/';
    out += EscapePdfName(entry.key);
    out += ' ';
    entry.value->Write(out);
    out += "\r\n";
  }
  out += ">>";
}

void PdfStream::Write(std::string& out) {
  // The data is written as it is held (never compressed), so no filter may claim
  // a compression.
  if (auto* filters = dynamic_cast<PdfArray*>(dictionary_.Find("Filter"))) {
    // The loop runs backwards so RemoveAt only shifts elements that have already been checked; i--
    // > 0 also handles an empty array.
    for (std::size_t i = filters->Size(); i-- > 0;) {
      auto* name = dynamic_cast<PdfName*>(&filters->At(i));
      if (name && name->Value() == "FlateDecode") filters->RemoveAt(i);
    }
  }
  // Set on every write, so Length always matches the current data and ends up as the last entry of
  // the dictionary.
  dictionary_.SetNumber("Length", static_cast<std::int32_t>(data_.size()));
  dictionary_.Write(out);
  out += "\r\nstream\r\n";
  out += data_;
  out += "\nendstream";
}

void PdfRawData::Write(std::string& out) { out += bytes_; }

void PdfReference::Write(std::string& out) {
  // A number of 0 means the target was not registered when the reference was made, so its number
  // is read now; the target must be registered and still alive at this point.
  out += std::to_string(number_ != 0 ? number_ : target_->ObjectNumber());
  out += " 0 R";
}

void PdfObjectTable::WriteIndirect(int number, std::string& out) {
  out += std::to_string(number);
  out += " 0 obj\r\n";
  // number must lie in 1..Count and must still be held (see Holds); At throws std::out_of_range
  // outside that range.
  At(number).Write(out);
  out += "\r\nendobj\r\n";
}

}  // namespace ravovev
