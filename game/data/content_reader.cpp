/*
 * Turns JSON text into nodes that check what they read and throw ContentError on a bad value.
 * ReadContentFile loads the bytes and hands them to ParseContent, which makes the root node at
 * "$". At and AsItems make child nodes, each with a longer path and a share in the ownership of
 * the parsed tree. The getters by key combine At with one of the As conversions, so a wrong value
 * is reported at its own path.
 */
#include "game/data/content_reader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace td {

using Json = nlohmann::json;

// The base class is initialised before the members, so the message is joined while the three
// parameters still hold their text; only then are they moved.
ContentError::ContentError(std::string file, std::string path, std::string problem)
    : std::runtime_error(file + ": " + path + ": " + problem),
      file(std::move(file)),
      path(std::move(path)),
      problem(std::move(problem)) {}

// The value pointer must point into the tree that root owns. Sharing that ownership keeps a child
// node usable after its parent node is gone.
ContentNode::ContentNode(std::shared_ptr<const Json> root, const Json* value, std::string file,
                         std::string path)
    : root(std::move(root)), value(value), fileName(std::move(file)), jsonPath(std::move(path)) {}

void ContentNode::Fail(const std::string& problem) const { throw ContentError(fileName, jsonPath, problem); }

namespace {
const char* KindOf(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    default: return "an unsupported value";
  }
}
}  // namespace

int ContentNode::AsInt() const {
  // is_number_integer() is also true for unsigned values, so this test has to come first. Read as
  // int64_t, 18446744073709551615 would wrap to -1 and pass the range check below.
  if (value->is_number_unsigned()) {
    if (value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) Fail("integer out of range");
    return static_cast<int>(value->get<uint64_t>());
  }
  if (value->is_number_integer()) {
    const auto v = value->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      Fail("integer out of range");
    return static_cast<int>(v);
  }
  if (value->is_number_float()) {
    const double d = value->get<double>();
    // A float without a fraction is accepted: 3.0 gives 3 and 1e3 gives 1000, while 2.5 drops to
    // the failure below. The bound keeps the cast within the range of int.
    if (std::floor(d) == d && std::abs(d) < 2e9) return static_cast<int>(d);
  }
  Fail(std::string("expected an integer, found ") + KindOf(*value));
}

float ContentNode::AsFloat() const {
  if (!value->is_number()) Fail(std::string("expected a number, found ") + KindOf(*value));
  const double d = value->get<double>();
  // Checked before narrowing, because 1e39 fits a double but not a float. The negated comparison
  // would also refuse a NaN.
  if (!(std::abs(d) <= std::numeric_limits<float>::max())) Fail("number out of range");
  return static_cast<float>(d);
}

bool ContentNode::AsBool() const {
  if (!value->is_boolean()) Fail(std::string("expected true or false, found ") + KindOf(*value));
  return value->get<bool>();
}

std::string ContentNode::AsString() const {
  if (!value->is_string()) Fail(std::string("expected a string, found ") + KindOf(*value));
  std::string s = value->get<std::string>();
  if (s.empty()) Fail("expected a non-empty string");
  return s;
}

std::vector<ContentNode> ContentNode::AsItems() const {
  if (!value->is_array()) Fail(std::string("expected an array, found ") + KindOf(*value));
  std::vector<ContentNode> out;
  out.reserve(value->size());
  // The index counts from 0 in the path, so the third item of "$.cars" is "$.cars[2]".
  for (size_t i = 0; i < value->size(); ++i)
    out.emplace_back(root, &(*value)[i], fileName, jsonPath + "[" + std::to_string(i) + "]");
  return out;
}

// The JSON library's contains() just answers false on an array or a number. Without this check the
// optional getters would then return their fallbacks for a node of the wrong kind.
void ContentNode::RequireObject() const {
  if (!value->is_object()) Fail(std::string("expected an object, found ") + KindOf(*value));
}

bool ContentNode::Has(std::string_view key) const {
  RequireObject();
  return value->contains(key);
}

ContentNode ContentNode::At(std::string_view key) const {
  RequireObject();
  auto it = value->find(key);
  // The absent member has no node of its own, so the error carries the path of the object that
  // should hold it.
  if (it == value->end()) Fail("missing field \"" + std::string(key) + "\"");
  return ContentNode(root, &*it, fileName, jsonPath + "." + std::string(key));
}

int ContentNode::Int(std::string_view key) const { return At(key).AsInt(); }
// The fallback stands in only for an absent key. A value that is present is still checked, so null
// or a wrong type fails instead of becoming the default; the other optional getters work the same
// way.
int ContentNode::Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }
float ContentNode::Float(std::string_view key) const { return At(key).AsFloat(); }
float ContentNode::Float(std::string_view key, float fallback) const {
  return Has(key) ? Float(key) : fallback;
}
bool ContentNode::Bool(std::string_view key) const { return At(key).AsBool(); }
bool ContentNode::Bool(std::string_view key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }
std::string ContentNode::String(std::string_view key) const { return At(key).AsString(); }
std::string ContentNode::String(std::string_view key, const std::string& fallback) const {
  return Has(key) ? String(key) : fallback;
}
std::vector<ContentNode> ContentNode::Items(std::string_view key) const { return At(key).AsItems(); }

std::vector<int> ContentNode::Ints(std::string_view key) const {
  std::vector<int> out;
  // A bad item throws with its own index in the path, so a partly filled list is not returned.
  for (const ContentNode& n : Items(key)) out.push_back(n.AsInt());
  return out;
}
std::vector<float> ContentNode::Floats(std::string_view key) const {
  std::vector<float> out;
  for (const ContentNode& n : Items(key)) out.push_back(n.AsFloat());
  return out;
}
std::vector<std::string> ContentNode::Strings(std::string_view key) const {
  std::vector<std::string> out;
  for (const ContentNode& n : Items(key)) out.push_back(n.AsString());
  return out;
}

void ContentNode::ExpectOnly(std::initializer_list<std::string_view> keys) const {
  RequireObject();
  for (auto it = value->begin(); it != value->end(); ++it) {
    bool known = false;
    for (std::string_view k : keys) known = known || k == it.key();
    // The node is made only to give the error a path ending in the stray name, such as
    // "$.parts[0].maxLevl".
    if (!known) ContentNode(root, &it.value(), fileName, jsonPath + "." + it.key()).Fail("unknown field");
  }
}

ContentNode ParseContent(const std::string& text, const std::string& fileName) {
  try {
    auto root = std::make_shared<const Json>(Json::parse(text));
    // Nodes keep a plain pointer to their value, so the shared root travels with it to hold the
    // tree in memory.
    return ContentNode(root, root.get(), fileName, "$");
  } catch (const Json::out_of_range&) {
    // A number too large for a double (1e400) is the one value the parser refuses this way.
    throw ContentError(fileName, "$", "holds a number too large to read");
  } catch (const Json::parse_error& e) {
    // Byte offsets mean little to an author; count lines and columns instead.
    size_t line = 1, column = 1;
    // When the text ends too early the parser's position can lie past the last byte; the cap keeps
    // the loop inside the text.
    const size_t end = std::min(static_cast<size_t>(e.byte), text.size());
    for (size_t i = 0; i + 1 < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw ContentError(fileName, "$",
                       "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column));
  } catch (const Json::exception& e) {
    // This handler has to stay last: the two kinds caught above derive from the same base and
    // would otherwise end up here.
    throw ContentError(fileName, "$", std::string("cannot be read: ") + e.what());
  }
}

ContentNode ReadContentFile(const std::string& contentDir, const std::string& relativePath) {
  std::ifstream in(contentDir + "/" + relativePath, std::ios::binary);
  if (!in) throw ContentError(relativePath, "$", "file not found in " + contentDir);
  std::ostringstream text;
  text << in.rdbuf();
  return ParseContent(text.str(), relativePath);
}

}  // namespace td
