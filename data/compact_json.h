#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The compact JSON text of the save file and of the boards in the content: no white
// space, object keys in their order, strings in double quotes with the standard
// escapes (\" \\ \b \f \n \r \t, and \u00XX with upper-case hex digits for the
// other control characters), every other byte unchanged; numbers in their plain form.
// With addQuoteEscapes the quotes around each key and string are written as \".
class CompactJson {
  public:
    static std::string Write(const nlohmann::ordered_json& data, bool addQuoteEscapes = false);
};
