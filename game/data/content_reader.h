#pragma once
// Reading authored content (the JSON files under content/) with errors that say where.
//
// Content is read once at start-up into typed assets. Every accessor of ContentNode checks what it
// reads; a wrong or missing value throws ContentError naming the file (relative to the content
// folder), the JSON path ("$.cars[3].upgradeTables[1].increments") and the problem. The start-up
// catches it, writes the error line and does not start the game on broken content.
//
// Usage, for any loader of content files:
//   ContentNode root = ReadContentFile(contentDir, "parts/parts.json");
//   for (const ContentNode& p : root.Items("parts")) {
//     p.ExpectOnly({"name", "maxUpgradeLevel"});
//     part.name = p.String("name");
//     part.maxUpgradeLevel = p.Int("maxUpgradeLevel", 10);  // optional, with its default
//     if (part.maxUpgradeLevel < 1) p.At("maxUpgradeLevel").Fail("must be at least 1");
//   }
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace td {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string path, std::string problem);
  const std::string file;     // relative to the content folder
  const std::string path;     // JSON path, "$" for the whole file
  const std::string problem;
};

class ContentNode {
 public:
  ContentNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value, std::string file,
              std::string path);

  const std::string& file() const { return fileName; }
  const std::string& path() const { return jsonPath; }
  const nlohmann::json& json() const { return *value; }

  [[noreturn]] void Fail(const std::string& problem) const;

  // ---- The node itself ----
  bool IsNull() const { return value->is_null(); }
  int AsInt() const;
  float AsFloat() const;
  bool AsBool() const;
  std::string AsString() const;  // a non-empty string
  std::vector<ContentNode> AsItems() const;

  // ---- Members of an object node ----
  bool Has(std::string_view key) const;
  ContentNode At(std::string_view key) const;  // required
  int Int(std::string_view key) const;
  int Int(std::string_view key, int fallback) const;
  float Float(std::string_view key) const;
  float Float(std::string_view key, float fallback) const;
  bool Bool(std::string_view key) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key) const;
  std::string String(std::string_view key, const std::string& fallback) const;
  std::vector<ContentNode> Items(std::string_view key) const;  // a required array
  std::vector<int> Ints(std::string_view key) const;
  std::vector<float> Floats(std::string_view key) const;
  std::vector<std::string> Strings(std::string_view key) const;
  // Fails on any member not in the list, so a misspelt field does not silently take its default.
  void ExpectOnly(std::initializer_list<std::string_view> keys) const;

 private:
  void RequireObject() const;
  std::shared_ptr<const nlohmann::json> root;  // keeps the parsed file alive
  const nlohmann::json* value;
  std::string fileName;
  std::string jsonPath;
};

// Parses contentDir/relativePath. A missing file or a syntax error is a ContentError at "$" (with
// the line and column of the syntax error).
ContentNode ReadContentFile(const std::string& contentDir, const std::string& relativePath);
// The same for text already in memory (tests, tools).
ContentNode ParseContent(const std::string& text, const std::string& fileName);

}  // namespace td
