/*
 * Reads typed values out of parsed JSON and turns a missing key or a wrong type into a
 * ContentError that carries the path to the value. The keyed readers find the value through
 * Member, then hand it with its extended path to a check on the value itself. Child and Element
 * build that path as reading descends, and the failures shown here leave through Fail. There are
 * no defaults: an absent key is an error just as a wrong type is.
 */
#include "data/json_field.h"

#include <limits>

#include "data/content_error.h"

namespace {

// The library uses "number" for integers and fractions alike, so reading 1.5 as an integer reports
// "expected an integer, found number".
std::string Found(const nlohmann::json& value) {
    return std::string(", found ") + value.type_name();
}

}  // namespace

void JsonField::Fail(const std::string& where, const std::string& reason) {
    // A root place already ends with its colon ("Asset/ThemeItem:").
    throw ContentError(where + (where.ends_with(':') ? " " : ": ") + reason);
}

// From an empty place, "a" and then "b" give "a.b"; from "Asset/X:" they give "Asset/X: a" and
// then "Asset/X: a.b", because the colon is at the end only at the root.
std::string JsonField::Child(const std::string& where, std::string_view key) {
    if (where.empty()) {
        return std::string(key);
    }
    if (where.ends_with(':')) {
        return where + " " + std::string(key);
    }
    return where + "." + std::string(key);
}

std::string JsonField::Element(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

void JsonField::ExpectObject(const Json& value, const std::string& where) {
    if (!value.is_object()) {
        Fail(where, "expected an object" + Found(value));
    }
}

void JsonField::ExpectArray(const Json& value, const std::string& where) {
    if (!value.is_array()) {
        Fail(where, "expected an array" + Found(value));
    }
}

const nlohmann::json& JsonField::Member(const Json& object, std::string_view key,
                                        const std::string& where) {
    // find on a value that is not an object just returns end(), so without this check a parent of
    // the wrong type would be reported as a missing key.
    ExpectObject(object, where);
    const auto it = object.find(key);
    if (it == object.end()) {
        Fail(Child(where, key), "missing");
    }
    // A key whose value is null counts as present; the typed check then rejects it with "found
    // null".
    return *it;
}

int JsonField::AsInt(const Json& value, const std::string& where) {
    // Goes by how the number was parsed: 3 passes, while 3.0 is a floating-point value and is
    // refused.
    if (value.is_number_integer()) {
        // Read in 64 bits first, so that 3000000000 reaches the range test instead of being cut
        // down to an int.
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
        Fail(where, "integer out of range");
    }
    Fail(where, "expected an integer" + Found(value));
}

float JsonField::AsFloat(const Json& value, const std::string& where) {
    if (!value.is_number()) {
        Fail(where, "expected a number" + Found(value));
    }
    // Whole numbers are accepted too: 3 gives 3.0f.
    return value.get<float>();
}

std::string JsonField::AsString(const Json& value, const std::string& where) {
    if (!value.is_string()) {
        Fail(where, "expected a string" + Found(value));
    }
    return value.get<std::string>();
}

int JsonField::Int(const Json& object, std::string_view key, const std::string& where) {
    return AsInt(Member(object, key, where), Child(where, key));
}

float JsonField::Float(const Json& object, std::string_view key, const std::string& where) {
    return AsFloat(Member(object, key, where), Child(where, key));
}

std::string JsonField::String(const Json& object, std::string_view key, const std::string& where) {
    return AsString(Member(object, key, where), Child(where, key));
}

const nlohmann::json& JsonField::Array(const Json& object, std::string_view key,
                                       const std::string& where) {
    // Checks only that the member is an array. An empty one passes, and the element types are left
    // to the caller.
    const Json& value = Member(object, key, where);
    ExpectArray(value, Child(where, key));
    return value;
}

std::vector<int> JsonField::IntArray(const Json& object, std::string_view key,
                                     const std::string& where) {
    const Json& array = Array(object, key, where);
    const std::string at = Child(where, key);
    std::vector<int> result;
    result.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The first bad element throws, so no partial list is returned. A string in third place
        // under "sizes" of "Asset/X:" is reported at "Asset/X: sizes[2]".
        result.push_back(AsInt(array[i], Element(at, i)));
    }
    return result;
}

std::vector<std::string> JsonField::StringArray(const Json& object, std::string_view key,
                                                const std::string& where) {
    const Json& array = Array(object, key, where);
    const std::string at = Child(where, key);
    std::vector<std::string> result;
    result.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        result.push_back(AsString(array[i], Element(at, i)));
    }
    return result;
}
