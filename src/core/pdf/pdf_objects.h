#pragma once
// The PDF object model: every kind of object knows how to write itself. Objects placed
// in an array or dictionary are owned by it; an object registered as an indirect object
// is owned by the object table and appears elsewhere only through a PdfReference.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ravovev {

class PdfObject {
 public:
  virtual ~PdfObject() = default;
  // Appends the object's value (never its reference) to out.
  virtual void Write(std::string& out) = 0;
  // Number of the indirect object, 0 for a direct one.
  int ObjectNumber() const { return object_number_; }

 private:
  friend class PdfObjectTable;
  int object_number_ = 0;
};

using PdfObjectPtr = std::unique_ptr<PdfObject>;

class PdfNull : public PdfObject {
 public:
  void Write(std::string& out) override;
};

class PdfBoolean : public PdfObject {
 public:
  explicit PdfBoolean(bool value) : value_(value) {}
  bool Value() const { return value_; }
  void Write(std::string& out) override;

 private:
  bool value_;
};

class PdfNumber : public PdfObject {
 public:
  explicit PdfNumber(std::int32_t value) : value_(value) {}
  std::int32_t Value() const { return value_; }
  void Write(std::string& out) override;

 private:
  std::int32_t value_;
};

// A real kept in memory (canvas state); written with '.' should it ever be written.
class PdfReal : public PdfObject {
 public:
  explicit PdfReal(double value) : value_(value) {}
  double Value() const { return value_; }
  void Write(std::string& out) override;

 private:
  double value_;
};

// A text as a literal string; the text is code page 1252 bytes, written unchanged
// apart from the escapes.
class PdfText : public PdfObject {
 public:
  explicit PdfText(std::string value) : value_(std::move(value)) {}
  const std::string& Value() const { return value_; }
  void Write(std::string& out) override;

 private:
  std::string value_;
};

class PdfName : public PdfObject {
 public:
  explicit PdfName(std::string value) : value_(std::move(value)) {}
  const std::string& Value() const { return value_; }
  void Write(std::string& out) override;

 private:
  std::string value_;
};

class PdfArray : public PdfObject {
 public:
  void Add(PdfObjectPtr element) { elements_.push_back(std::move(element)); }
  std::size_t Size() const { return elements_.size(); }
  PdfObject& At(std::size_t index) { return *elements_.at(index); }
  void RemoveAt(std::size_t index) { elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index)); }
  void Write(std::string& out) override;

 private:
  std::vector<PdfObjectPtr> elements_;
};

class PdfDictionary : public PdfObject {
 public:
  // Sets key to value; an existing entry of the key is removed first, so the new entry
  // is the last one. Internal entries stay in memory and are never written.
  void Set(std::string_view key, PdfObjectPtr value, bool internal = false);
  void SetName(std::string_view key, std::string value) { Set(key, std::make_unique<PdfName>(std::move(value))); }
  void SetNumber(std::string_view key, std::int32_t value) { Set(key, std::make_unique<PdfNumber>(value)); }
  void SetText(std::string_view key, std::string value) { Set(key, std::make_unique<PdfText>(std::move(value))); }
  void SetBoolean(std::string_view key, bool value) { Set(key, std::make_unique<PdfBoolean>(value)); }
  // An entry referring to an indirect object.
  void SetReference(std::string_view key, PdfObject& target);

  // The value of key, nullptr when absent.
  PdfObject* Find(std::string_view key) const;
  bool Remove(std::string_view key);
  std::size_t Size() const { return entries_.size(); }

  void Write(std::string& out) override;

 private:
  struct Entry {
    std::string key;
    PdfObjectPtr value;
    bool internal;
  };
  std::vector<Entry> entries_;
};

// A stream: its dictionary and its data bytes.
class PdfStream : public PdfObject {
 public:
  PdfDictionary& Dictionary() { return dictionary_; }
  const PdfDictionary& Dictionary() const { return dictionary_; }
  std::string& Data() { return data_; }
  const std::string& Data() const { return data_; }
  // Sets "Length" to the data length, then writes dictionary, "stream", data, "endstream".
  void Write(std::string& out) override;

 private:
  PdfDictionary dictionary_;
  std::string data_;
};

// Bytes written as they stand (a hexadecimal palette string, for example).
class PdfRawData : public PdfObject {
 public:
  explicit PdfRawData(std::string bytes) : bytes_(std::move(bytes)) {}
  void Write(std::string& out) override;

 private:
  std::string bytes_;
};

// "n 0 R" of an indirect object. A reference to a registered object keeps its number,
// so a document that writes its pages as it goes may drop the target once it is
// written; a target not yet registered must outlive the reference.
class PdfReference : public PdfObject {
 public:
  explicit PdfReference(const PdfObject& target) : target_(&target), number_(target.ObjectNumber()) {}
  void Write(std::string& out) override;

 private:
  const PdfObject* target_;
  int number_;
};

// The indirect objects of a document, numbered from 1 in registration order.
class PdfObjectTable {
 public:
  template <class T>
  T& Register(std::unique_ptr<T> object) {
    T& registered = *object;
    registered.object_number_ = static_cast<int>(objects_.size()) + 1;
    objects_.push_back(std::move(object));
    return registered;
  }
  std::size_t Count() const { return objects_.size(); }
  PdfObject& At(int number) { return *objects_.at(static_cast<std::size_t>(number - 1)); }
  // Whether object `number` is still held (not released).
  bool Holds(int number) const { return objects_.at(static_cast<std::size_t>(number - 1)) != nullptr; }
  // Drops object `number` once it is written; its number stays taken.
  void Release(int number) { objects_.at(static_cast<std::size_t>(number - 1)).reset(); }
  // Writes object `number` as "n 0 obj" ... "endobj".
  void WriteIndirect(int number, std::string& out);
  void Clear() { objects_.clear(); }

 private:
  std::vector<std::unique_ptr<PdfObject>> objects_;
};

// Escapes text for a literal string: ( ) \ get a backslash, CR LF TAB BS FF become
// \r \n \t \b \f; every other byte stays as it is.
std::string EscapePdfText(std::string_view text);

// A name without its '/', with # and two upper-case hex digits for every byte outside
// '!'..'~' and for # % ( ) / < > [ ] { }.
std::string EscapePdfName(std::string_view name);

}  // namespace ravovev
