#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One `key: value` line of a content source.
struct SourceField {
    std::string value;
    int line = 0;
};

// A block of `key: value` lines; records are separated by blank lines.
struct SourceRecord {
    std::string file;                // shown in messages, relative to the source folder
    int line = 0;                    // line of the record's first field
    std::vector<std::string> order;  // keys in the order written
    std::map<std::string, SourceField> fields;

    bool Has(const std::string& key) const { return fields.contains(key); }
    // "file:line" of the field, or of the record when the key is absent.
    std::string Where(const std::string& key = {}) const;
};

// Reads the hand-written record files and line lists of content/src. Every failure
// is a ContentError that starts with "file:line:".
class SourceReader {
  public:
    // Records of a `key: value` file. `#` lines are comments. An empty file is an error.
    static std::vector<SourceRecord> ReadRecords(const std::filesystem::path& path,
                                                 const std::string& shownName);
    static std::vector<SourceRecord> ParseRecords(const std::string& text,
                                                  const std::string& shownName);

    // Non-empty, non-comment lines, trimmed, with their line numbers.
    static std::vector<SourceField> ReadLines(const std::filesystem::path& path,
                                              const std::string& shownName);
    static std::vector<SourceField> ParseLines(const std::string& text);

    // The text of a source file without a leading byte-order mark. A path that is not a
    // regular file, and text that is not valid UTF-8 (named by line), are errors.
    static std::string ReadText(const std::filesystem::path& path, const std::string& shownName);
    // The byte-order mark and UTF-8 checks of ReadText on text already read.
    static std::string CheckedText(std::string text, const std::string& shownName);
    static std::string Trim(const std::string& text);
};
