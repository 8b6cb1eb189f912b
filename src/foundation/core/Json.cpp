/*
 * Parses JSON and reads single values out of it, turning the parser's failures and values of the
 * wrong kind into an `Error`. The `As` functions check the kind and hand back a reference; the
 * `ReadJson` overloads build on them or on the same check, and assign `out` only after it has
 * passed.
 */
#include "foundation/core/Json.h"

namespace tuskhold {
namespace {

// Many times what the largest record needs. Deeper nesting could overflow the stack, and the time that it takes to
// build an ordered object grows with the square of its size.
constexpr int DeepestNesting = 64;
constexpr int MostTokens = 10'000;

Json Parse(std::string_view text, const Json::parser_callback_t& check) {
    try {
        // A null `check` lets the parser keep everything.
        return Json::parse(text, check);
    } catch (const Json::exception& error) {
        constexpr std::size_t LongestMessage = 200; // It may quote the whole text.
        throw Error("{}", std::string_view(error.what()).substr(0, LongestMessage));
    }
}

void Expect(bool isRightKind, std::string_view kind, const Json& value) {
    if (!isRightKind) {
        throw Error("expected {}, found {}", kind, value.type_name());
    }
}

template <class T>
T Expect(std::optional<T> parsed, std::string_view kind) {
    if (!parsed) {
        throw Error("the text is no {}", kind);
    }
    return std::move(*parsed);
}

} // namespace

Json ParseJson(std::string_view text) {
    return Parse(text, nullptr);
}

Json ParseUntrustedJson(std::string_view text) {
    int tokens = 0;
    return Parse(text, [&tokens](int depth, Json::parse_event_t /*event*/, const Json& /*value*/) {
        // The parser calls this at the start and end of an object or array, at each key and at
        // each plain value, so {"a":1} counts as four. Throwing stops the parse on the spot,
        // before the rest of the text is built.
        if (depth > DeepestNesting || ++tokens > MostTokens) {
            throw Error("the text is too deeply nested or too large");
        }
        return true;
    });
}

// The reference points into `value`, so it must not outlive it. The same holds for `AsArray` and
// `AsText`.
const Json::object_t& AsObject(const Json& value) {
    Expect(value.is_object(), "an object", value);
    return value.get_ref<const Json::object_t&>();
}

const Json::array_t& AsArray(const Json& value) {
    Expect(value.is_array(), "an array", value);
    return value.get_ref<const Json::array_t&>();
}

const std::string& AsText(const Json& value) {
    Expect(value.is_string(), "a string", value);
    return value.get_ref<const std::string&>();
}

void ReadJson(const Json& value, bool& out) {
    Expect(value.is_boolean(), "true or false", value);
    out = value.get<bool>();
}

void ReadJson(const Json& value, float& out) {
    Expect(value.is_number(), "a number", value);
    out = value.get<float>();
}

void ReadJson(const Json& value, std::string& out) {
    out = AsText(value);
}

void ReadJson(const Json& value, BigAmount& out) {
    // An amount is kept as a JSON string, and a bare number is refused. Its digits thus never pass
    // through a floating-point value.
    out = Expect(BigAmount::TryParse(AsText(value)), "amount");
}

void ReadJson(const Json& value, DateTime& out) {
    out = Expect(DateTime::Parse(AsText(value)), "date");
}

} // namespace tuskhold
