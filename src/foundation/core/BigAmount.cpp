/*
 * Does exact arithmetic on a GMP fraction and converts it to and from text, floats and machine
 * integers. Text and floats both come in through `TryParse`, which puts the digits over a power of
 * ten. Sums stay exact; digits are lost where a value leaves as text or as an integer.
 */
#include "foundation/core/BigAmount.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace tuskhold {
namespace {

constexpr int Decimal = 10;
constexpr std::size_t MostDecimals = 30;

/// Far beyond what play can earn. It keeps a damaged text from slowing down every later sum.
constexpr std::size_t LongestText = 10'000;

mpz_class PowerOfTen(std::size_t exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), Decimal, exponent);
    return power;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

} // namespace

BigAmount BigAmount::Ratio(const mpz_class& numerator, const mpz_class& denominator) {
    BigAmount amount;
    amount.value = mpq_class(numerator, denominator);
    // GMP expects lowest terms. 10/5 has to be stored as 2/1, or it would not equal 2 and
    // `ToString` would not see a whole amount.
    amount.value.canonicalize();
    return amount;
}

BigAmount BigAmount::FromFloat(float number) {
    if (!std::isfinite(number)) {
        return {};
    }
    // 1500 prints as "1.500000e+03", so 1.5 is multiplied by 1000; 0.25 prints as "2.500000e-01",
    // so 2.5 is divided by 10.
    const std::string scientific = fmt::format("{:.6e}", number);
    const std::size_t mark = scientific.find('e');
    const BigAmount digits = Parse(scientific.substr(0, mark));
    const int exponent = std::stoi(scientific.substr(mark + 1));
    const BigAmount scale = Ratio(PowerOfTen(std::abs(exponent)));
    return exponent < 0 ? digits / scale : digits * scale;
}

std::optional<BigAmount> BigAmount::TryParse(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative ? 1 : 0);

    const std::size_t point = text.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = hasPoint ? text.substr(point + 1) : std::string_view{};
    // A point needs digits on both sides, so ".5" and "5." are refused, as is a lone "-".
    if (text.size() > LongestText || !IsDigits(whole) || (hasPoint && !IsDigits(decimals))) {
        return std::nullopt;
    }
    // For "-2.5" the digits 25 stand over 10, which reduces to 5/2 and is then negated.
    const BigAmount size = Ratio(mpz_class(std::string(whole).append(decimals), Decimal), PowerOfTen(decimals.size()));
    return isNegative ? -size : size;
}

BigAmount BigAmount::Parse(std::string_view text) {
    std::optional<BigAmount> amount = TryParse(text);
    if (!amount) {
        throw Error("\"{}\" is no amount", text);
    }
    return std::move(*amount);
}

std::string BigAmount::ToString() const {
    if (value.get_den() == 1) {
        return value.get_num().get_str();
    }
    // Whole-number division cuts off what lies beyond 30 decimals. The sign is left out until the
    // end, so that the padding below counts digits alone.
    std::string text = mpz_class(abs(value.get_num()) * PowerOfTen(MostDecimals) / value.get_den()).get_str();
    if (text.size() <= MostDecimals) {
        // 1/4 gives just 30 digits, so one zero goes in front to have a digit left of the point.
        // It ends as "0.25" once the trailing zeros are gone.
        text.insert(0, MostDecimals + 1 - text.size(), '0');
    }
    text.insert(text.size() - MostDecimals, ".");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return value < 0 ? "-" + text : text;
}

int BigAmount::ToInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

std::int64_t BigAmount::ToInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    // The conversion cuts toward zero: -2.5 becomes -2, where `Floor` gives -3.
    const mpz_class whole(value);
    if (whole.fits_slong_p()) {
        return whole.get_si();
    }
    return whole < 0 ? Limits::min() : Limits::max();
}

BigAmount BigAmount::Floor() const {
    BigAmount floor;
    // Only the numerator is written, as the new amount's denominator is already 1.
    mpz_fdiv_q(floor.value.get_num_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return floor;
}

BigAmount BigAmount::WholePart() const {
    return Ratio(mpz_class(value));
}

BigAmount BigAmount::Round() const {
    // 2.5 becomes 3, and -2.5 becomes -2.
    return (*this + Ratio(1, 2)).Floor();
}

BigAmount BigAmount::operator-() const {
    return BigAmount() - *this;
}

BigAmount& BigAmount::operator+=(const BigAmount& other) {
    value += other.value;
    return *this;
}

BigAmount& BigAmount::operator-=(const BigAmount& other) {
    value -= other.value;
    return *this;
}

BigAmount& BigAmount::operator*=(const BigAmount& other) {
    value *= other.value;
    return *this;
}

BigAmount& BigAmount::operator/=(const BigAmount& other) {
    // GMP would stop the whole process on a zero divisor, while an `Error` can be caught.
    if (other.value == 0) {
        throw Error("an amount was divided by 0");
    }
    value /= other.value;
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const BigAmount& amount) {
    return stream << amount.ToString();
}

} // namespace tuskhold
