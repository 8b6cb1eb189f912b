#pragma once

#include "engine/core/Error.h"
#include "engine/device/DateTime.h"
#include "foundation/core/BigAmount.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

// Strict reading of JSON values, shared by the tables and the record: a value of another kind, or out of range, is an
// `Error`. It is heavy, so only source files include it.

namespace tuskhold {

using Json = nlohmann::ordered_json;

Json ParseJson(std::string_view text);

/// For text from outside the game: also refuses what is too deep or too large to be parsed safely and quickly.
Json ParseUntrustedJson(std::string_view text);

const Json::object_t& AsObject(const Json& value);
const Json::array_t& AsArray(const Json& value);
const std::string& AsText(const Json& value);

void ReadJson(const Json& value, bool& out);
void ReadJson(const Json& value, float& out);
void ReadJson(const Json& value, std::string& out);
void ReadJson(const Json& value, BigAmount& out);
void ReadJson(const Json& value, DateTime& out);

template <std::integral T>
void ReadJson(const Json& value, T& out) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<T>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
    if (!fits) {
        throw Error("expected a whole number from {} to {}", std::numeric_limits<T>::min(),
                    std::numeric_limits<T>::max());
    }
    out = value.get<T>();
}

template <class T>
void ReadJson(const Json& value, std::vector<T>& out) {
    out.clear();
    for (const Json& item : AsArray(value)) {
        ReadJson(item, out.emplace_back());
    }
}

} // namespace tuskhold
