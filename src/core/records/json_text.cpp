// The text form of a Json tree.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/io/bytes.h"
#include "core/records/json.h"

namespace velmor {
namespace {

using Document = nlohmann::ordered_json;

// The parser reports no positions for good values, so its input iterator tells how far it has read.
struct WatchedIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* Position;
  // Points to a variable outside the iterator, so every copy the parser makes reports to the same
  // place.
  const char** LastRead;

  reference operator*() const { return *(*LastRead = Position); }
  WatchedIterator& operator++() {
    ++Position;
    return *this;
  }
  bool operator==(const WatchedIterator& other) const { return Position == other.Position; }
};

// Receives the parser's events and grows the tree from them. A value goes into the innermost open
// container, or becomes the root when none is open.
class TreeBuilder final : public nlohmann::json_sax<Document> {
 public:
  explicit TreeBuilder(std::string_view text) : _text(text), _lastRead(text.data()), _counted(text.data()) {}

  Json Build() {
    // The end iterator bounds the text, so it needs no terminating zero.
    Document::sax_parse(WatchedIterator{_text.data(), &_lastRead},  // NOLINT(bugprone-suspicious-stringview-data-usage)
                        WatchedIterator{_text.data() + _text.size(), &_lastRead}, this, Document::input_format_t::json,
                        /*strict=*/true, /*ignore_comments=*/true);
    // Moves the tree out, so a builder serves for one parse. The parser's result needs no check
    // because parse_error throws.
    return std::move(_root);
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override { return Add(value); }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override { return Add(Bytes(value)); }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    // Adds the member with a null value, which Place replaces when the value arrives. Names are
    // not compared, so a repeated one gives two members.
    _open.back()->AsObject().emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // The library's text starts with its own error code and position, and may end with a long piece of the input.
    std::string_view problem = error.what();
    const size_t detail = problem.find(": ");
    problem.remove_prefix(detail == problem.npos ? problem.find("] ") + 2 : detail + 2);
    throw SerializationError(
        fmt::format("Invalid JSON: {}, line {}.", problem.substr(0, problem.find("; last read")), CurrentLine()));
  }

 private:
  // Counts only the line breaks passed since the last call, so the whole text is scanned once. The
  // last character read is not yet counted: a number ends only when the parser reads the character
  // after it, and if that is a line break, the number still gets its own line.
  int CurrentLine() {
    _line += static_cast<int>(std::count(_counted, _lastRead, '\n'));
    _counted = _lastRead;
    return _line;
  }

  Json& Place(Json value) {
    value.SetLine(CurrentLine());
    if (_open.empty()) return _root = std::move(value);
    Json& parent = *_open.back();
    if (parent.IsArray()) return parent.AsArray().emplace_back(std::move(value));
    return parent.AsObject().back().second = std::move(value);
  }

  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json container) {
    // The pointer stays valid while it is on the stack: a parent's vector gets its next element
    // only after this container has closed.
    _open.push_back(&Place(std::move(container)));
    // 128 open containers are accepted and the 129th fails, which bounds the recursion of code
    // that walks the tree.
    if (_open.size() > Json::kMaxDepth) _open.back()->Fail("The document is nested too deeply");
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::string_view _text;
  const char* _lastRead;
  const char* _counted;
  int _line = 1;
  Json _root;
  std::vector<Json*> _open;
};

// Visitor that copies a Json tree into the library's document for dumping, calling itself for
// nested values.
struct ToDocument {
  Document operator()(const Json& json) const { return std::visit(*this, json.Value()); }
  Document operator()(std::monostate) const { return nullptr; }
  Document operator()(bool value) const { return value; }
  Document operator()(int64_t value) const { return value; }
  Document operator()(uint64_t value) const { return value; }
  Document operator()(const std::string& value) const { return value; }
  Document operator()(DateTime value) const { return value.ToIsoString(); }
  Document operator()(const Bytes& value) const { return ToBase64(value); }

  Document operator()(double value) const {
    // JSON has no such numbers and the library would write null, so they become strings that keep
    // the difference.
    if (std::isfinite(value)) return value;
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  }

  Document operator()(const Json::Array& items) const {
    // Starts as an array on purpose: a default document is null, and an empty list would be
    // written as that.
    Document array = Document::array();
    for (const Json& item : items) array.push_back((*this)(item));
    return array;
  }

  Document operator()(const Json::Object& members) const {
    Document::object_t object;
    object.reserve(members.size());
    // Appends without looking for an equal name, so the order holds and a repeated member is
    // written twice.
    for (const auto& [name, value] : members) object.emplace_back(name, (*this)(value));
    return Document(std::move(object));
  }
};

}  // namespace

Json Json::Parse(std::string_view text) { return TreeBuilder(text).Build(); }

std::string Json::Dump(JsonFormat format) const {
  // An indent of -1 makes the library write everything on one line.
  const int indent = format == JsonFormat::Indented ? 2 : -1;
  // Text stays UTF-8 without escapes for other alphabets, and invalid bytes become the replacement
  // character, where the default handler would throw.
  return ToDocument()(*this).dump(indent, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

}  // namespace velmor
