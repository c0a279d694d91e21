/*
 * Offers static readers that keep no state: the caller passes a JSON value and the text of its
 * place, and gets the typed value back or an exception. Keyed readers look a member up in an
 * object, while the As and Expect functions check a value already in hand, such as an array
 * element.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// Typed reads of JSON members that fail with a ContentError naming where the value
// sits ("Asset/ThemeItem: EasyTheme[2].themeName: expected a string, found number").
class JsonField {
  public:
    using Json = nlohmann::json;

    // The reference points into `object`, as does the one from Array, so the document must outlive
    // it.
    static const Json& Member(const Json& object, std::string_view key, const std::string& where);
    static int Int(const Json& object, std::string_view key, const std::string& where);
    static float Float(const Json& object, std::string_view key, const std::string& where);
    static std::string String(const Json& object, std::string_view key, const std::string& where);
    static const Json& Array(const Json& object, std::string_view key, const std::string& where);
    static std::vector<int> IntArray(const Json& object, std::string_view key,
                                     const std::string& where);
    static std::vector<std::string> StringArray(const Json& object, std::string_view key,
                                                const std::string& where);

    // Here `where` is the place of the value itself; the keyed readers above take the place of the
    // enclosing object and add the key.
    static int AsInt(const Json& value, const std::string& where);
    static float AsFloat(const Json& value, const std::string& where);
    static std::string AsString(const Json& value, const std::string& where);
    static void ExpectObject(const Json& value, const std::string& where);
    static void ExpectArray(const Json& value, const std::string& where);

    // "where.key"; below a root place ("Asset/ThemeItem:") "Asset/ThemeItem: key".
    static std::string Child(const std::string& where, std::string_view key);
    // "where[index]".
    static std::string Element(const std::string& where, std::size_t index);

    // Because this never returns, AsInt can end in a call to it without a return statement.
    [[noreturn]] static void Fail(const std::string& where, const std::string& reason);
};
