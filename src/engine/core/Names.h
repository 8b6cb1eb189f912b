#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tuskhold {

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// The members of `E` are looked for from 0 up to this value. Specialise it for an enumeration that goes higher.
template <Enumeration E>
inline constexpr int HighestEnumValue = 31;

namespace detail {

/// Cuts the template argument, without its scopes, out of the compiler's description of a function.
constexpr std::string_view ArgumentOf(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    signature.remove_prefix(signature.rfind(':') + 1);
    // A value that is no member is spelt as a cast, "(eKind)7".
    return signature.find(')') == std::string_view::npos ? signature : std::string_view{};
}

template <auto Value>
constexpr std::string_view ValueName() {
    return ArgumentOf(__PRETTY_FUNCTION__);
}

template <Enumeration E>
inline constexpr auto EnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{ValueName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, HighestEnumValue<E> + 1>{});

} // namespace detail

/// A class's name as written in the source, without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::ArgumentOf(__PRETTY_FUNCTION__);
}

/// A member's name as written in the source; "" for a value that is no member.
template <Enumeration E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::EnumNames<E>.size() ? detail::EnumNames<E>[index] : std::string_view{};
}

template <Enumeration E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t index = 0; !name.empty() && index < detail::EnumNames<E>.size(); ++index) {
        if (detail::EnumNames<E>[index] == name) {
            return static_cast<E>(index);
        }
    }
    return std::nullopt;
}

} // namespace tuskhold
