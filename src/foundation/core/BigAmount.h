#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tuskhold {

/// An exact rational number of any size: every amount of money is one.
class BigAmount {
public:
    BigAmount() = default;

    template <std::integral Whole>
    BigAmount(Whole whole)
        : value(static_cast<std::conditional_t<std::is_signed_v<Whole>, long, unsigned long>>(whole)) {}

    /// Goes through seven significant digits, so that 1.3F counts as exactly 1.3. What is not finite gives 0.
    static BigAmount FromFloat(float number);

    /// Reads decimal text such as "1500" or "-2.5". `Parse` throws an `Error` for anything else.
    static std::optional<BigAmount> TryParse(std::string_view text);
    static BigAmount Parse(std::string_view text);

    /// Decimal text, with no point in a whole amount. A fraction that never ends is cut off.
    std::string ToString() const;

    /// The whole part, held to what the type can hold.
    int ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const { return value.get_d(); }

    BigAmount Floor() const;
    BigAmount WholePart() const;

    /// The nearest whole amount; halves go up.
    BigAmount Round() const;

    BigAmount operator-() const;
    BigAmount& operator+=(const BigAmount& other);
    BigAmount& operator-=(const BigAmount& other);
    BigAmount& operator*=(const BigAmount& other);

    /// Throws an `Error` when `other` is 0.
    BigAmount& operator/=(const BigAmount& other);

    friend BigAmount operator+(BigAmount left, const BigAmount& right) { return std::move(left += right); }
    friend BigAmount operator-(BigAmount left, const BigAmount& right) { return std::move(left -= right); }
    friend BigAmount operator*(BigAmount left, const BigAmount& right) { return std::move(left *= right); }
    friend BigAmount operator/(BigAmount left, const BigAmount& right) { return std::move(left /= right); }
    friend bool operator==(const BigAmount& left, const BigAmount& right) { return left.value == right.value; }
    friend std::strong_ordering operator<=>(const BigAmount& left, const BigAmount& right) {
        return cmp(left.value, right.value) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& stream, const BigAmount& amount);

private:
    static BigAmount Ratio(const mpz_class& numerator, const mpz_class& denominator = 1);

    mpq_class value;
};

} // namespace tuskhold
