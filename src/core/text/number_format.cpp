/*
 * Turns numbers into text by way of decimal digits, so that rounding, percent and exponents work
 * on the digits shown and not on binary fractions. Integers try hexadecimal first, which needs the
 * raw bits. Everything else finite becomes a Decimal, and FormatDecimal then chooses between a
 * standard letter format and a picture. Both round before they write, so the sign and the choice
 * of the zero section follow the rounded value.
 */
#include "core/text/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/text/strings.h"

namespace velmor {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest 64-bit value has 20 digits, so without a precision an integer is neither rounded nor
// given an exponent.
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;

// A number as decimal digits: 0.Digits times ten to the power of Point. Zero has no digits and no sign.
struct Decimal {
  // 123.45 is "12345" with Point 3, and 0.05 is "5" with Point -1. Trailing zeros are not kept.
  std::string Digits;
  int Point = 0;
  bool Negative = false;

  bool IsZero() const { return Digits.empty(); }
  std::string SignText() const { return Negative ? "-" : ""; }

  // Zeros on both sides let Whole and Fraction run past either end to pad.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }

  Decimal Trimmed() const {
    const size_t length = Digits.find_last_not_of('0') + 1;
    // When no digit is left the sign goes too, so -0.001 rounded to two places is a plain zero.
    return length == 0 ? Decimal{} : Decimal{Digits.substr(0, length), Point, Negative};
  }

  Decimal Shifted(int places) const { return Decimal{Digits, Point + places, Negative}.Trimmed(); }

  // Halves go away from zero.
  Decimal Rounded(int decimals) const {
    // The number of digits that stay. It is negative when the value lies far below the last place,
    // and then the result is zero.
    const int kept = Point + decimals;
    Decimal result{Digits.substr(0, std::max(kept, 0)), Point, Negative};
    if (DigitAt(kept) < '5') return result.Trimmed();
    // Nines that carry become zeros, which are dropped: 1.296 with two decimals goes from "129" to
    // "12" and then "13", which is 1.3.
    result.Digits.erase(result.Digits.find_last_not_of('9') + 1);
    // The carry ran through every digit, as when 9.96 with one decimal becomes 10, or nothing was
    // kept, as when 0.5 becomes 1.
    if (result.Digits.empty()) return {"1", Point + 1, Negative};
    ++result.Digits.back();
    return result;
  }

  std::string Whole(int minDigits) const {
    std::string text;
    // Starts left of the digits when padding is needed: 5 has Point 1, so three digits start at -2
    // and give "005".
    for (int index = std::min(0, Point - minDigits); index < Point; ++index) text += DigitAt(index);
    return text;
  }

  std::string Fraction(int minDigits) const {
    std::string text;
    const int end = std::max(static_cast<int>(Digits.size()), Point + minDigits);
    for (int index = Point; index < end; ++index) text += DigitAt(index);
    return text;
  }
};

Decimal FromInteger(uint64_t magnitude, bool negative) {
  const std::string digits = std::to_string(magnitude);
  return Decimal{digits, static_cast<int>(digits.size()), negative}.Trimmed();
}

Decimal FromReal(double value, int digits) {
  // One digit stands before the point, hence digits - 1 after it. For 0.15f that is
  // "1.500000e-01", which becomes "15" with Point 0.
  const std::string text = fmt::format("{:.{}e}", std::abs(value), digits - 1);
  const auto [mantissa, exponent] = SplitOnce(text, 'e');
  return Decimal{ReplaceAll(mantissa, ".", ""), ParseNumber<int>(exponent).value_or(0) + 1, value < 0}.Trimmed();
}

bool StartsGroup(int digitsToTheRight) { return digitsToTheRight > 0 && digitsToTheRight % kGroupSize == 0; }

std::string Grouped(std::string whole) {
  // From the right, so that a comma never shifts the places still to come.
  for (int index = static_cast<int>(whole.size()) - kGroupSize; index > 0; index -= kGroupSize) {
    whole.insert(index, 1, ',');
  }
  return whole;
}

std::string WithPoint(const std::string& fraction) { return fraction.empty() ? "" : "." + fraction; }

std::string FormatFixed(const Decimal& value, int decimals, bool grouped) {
  const Decimal rounded = value.Rounded(decimals);
  const std::string whole = rounded.Whole(1);
  return rounded.SignText() + (grouped ? Grouped(whole) : whole) + WithPoint(rounded.Fraction(decimals));
}

std::string FormatGeneral(const Decimal& value, int digits) {
  constexpr int kLeastPlainExponent = -4;
  // Point cancels out inside Rounded, which leaves exactly this many significant digits.
  const Decimal rounded = value.Rounded(digits - value.Point);
  const int exponent = rounded.Point - 1;
  if (exponent >= kLeastPlainExponent && exponent < digits) {
    return rounded.SignText() + rounded.Whole(1) + WithPoint(rounded.Fraction(0));
  }
  // The shifted value has exponent 0, so the inner call takes the plain branch and the recursion
  // ends. With three digits 1234567 becomes "1.23E+06".
  return fmt::format("{}E{:+03}", FormatGeneral(rounded.Shifted(-exponent), digits), exponent);
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// One section of a picture such as "#,##0.0%".
class Picture {
 public:
  explicit Picture(std::string_view text) {
    const auto [whole, fraction] = SplitOnce(text, '.');
    _whole = whole;
    _fraction = fraction;
    _isPercent = text.find('%') != text.npos;
  }

  // The value as this picture will show it.
  Decimal Fit(const Decimal& value) const { return value.Shifted(_isPercent ? 2 : 0).Rounded(Places(_fraction)); }

  std::string Fill(const Decimal& fitted) const {
    // Zeros are forced from the first '0' of the whole part on, and below up to the last '0' of
    // the fraction. "#,##0" asks for at least one digit and "0#" for one decimal.
    const int minWhole = Places(_whole.substr(std::min(_whole.find('0'), _whole.size())));
    const int minFraction = Places(_fraction.substr(0, _fraction.rfind('0') + 1));
    return FillWhole(fitted.Whole(minWhole)) + FillFraction(fitted.Fraction(minFraction));
  }

 private:
  static int Places(std::string_view part) { return static_cast<int>(std::ranges::count_if(part, IsPlaceholder)); }

  // Digits that have no place of their own go to the first one.
  std::string FillWhole(std::string_view digits) const {
    const bool grouped = _whole.find(',') != _whole.npos;
    int placesLeft = Places(_whole);
    std::string text;
    for (char c : _whole) {
      if (!IsPlaceholder(c)) {
        if (c != ',') text += c;
        continue;
      }
      // A place writes digits until only as many remain as there are places after it. With "00",
      // 12345 puts "1234" in the first place and "5" in the second, while a number that is too
      // short leaves its first places empty.
      for (--placesLeft; std::ssize(digits) > placesLeft; digits.remove_prefix(1)) {
        text += digits.front();
        if (grouped && StartsGroup(static_cast<int>(digits.size()) - 1)) text += ',';
      }
    }
    // For a picture like ".00", whose whole part has no place. Without places on either side the
    // section is only literal text and the digits are dropped.
    if (Places(_fraction) > 0) text += digits;
    return text;
  }

  std::string FillFraction(std::string_view digits) const {
    std::string text = digits.empty() ? "" : ".";
    size_t next = 0;
    for (char c : _fraction) {
      if (!IsPlaceholder(c)) {
        text += c;
      } else if (next < digits.size()) {
        text += digits[next++];
      }
    }
    return text;
  }

  std::string_view _whole;
  std::string_view _fraction;
  bool _isPercent = false;
};

// The sections are for positive numbers, negative numbers and zero; a missing one falls back on the first.
std::string FormatPicture(const Decimal& value, std::string_view format) {
  const auto [positive, rest] = SplitOnce(format, ';');
  const auto [negative, zero] = SplitOnce(rest, ';');
  const bool hasOwnSign = value.Negative && !negative.empty();
  const Picture picture(hasOwnSign ? negative : positive);
  const Decimal fitted = picture.Fit(value);
  // Tested after rounding, so 0.4 in "+#;-#;+0" shows as "+0".
  if (fitted.IsZero()) return Picture(zero.empty() ? positive : zero).Fill(fitted);
  return (hasOwnSign ? "" : fitted.SignText()) + picture.Fill(fitted);
}

struct StandardFormat {
  char Letter = 'G';
  std::optional<int> Precision;
};

std::optional<StandardFormat> ParseStandard(std::string_view format) {
  if (format.empty()) return StandardFormat{};
  // Only a letter with up to two digits is a standard format; anything else is read as a picture.
  if (format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format.front()))) return std::nullopt;
  const auto precision = ParseNumber<uint8_t>(format.substr(1));
  if (format.size() > 1 && !precision) return std::nullopt;
  return StandardFormat{format.front(), precision};
}

std::string FormatDecimal(const Decimal& value, std::string_view format, int generalDigits) {
  const auto standard = ParseStandard(format);
  if (!standard) return FormatPicture(value, format);
  const int decimals = standard->Precision.value_or(kDefaultDecimals);
  switch (std::toupper(standard->Letter)) {
    case 'D':
      return value.Rounded(0).SignText() + value.Rounded(0).Whole(std::max(standard->Precision.value_or(1), 1));
    case 'F':
      return FormatFixed(value, decimals, false);
    case 'N':
      return FormatFixed(value, decimals, true);
    case 'P':
      return FormatFixed(value.Shifted(2), decimals, true) + " %";
    default: {
      const int precision = standard->Precision.value_or(0);
      // Any letter not handled above lands here, including 'X' for a real number.
      return FormatGeneral(value, precision > 0 ? precision : generalDigits);
    }
  }
}

std::optional<std::string> FormatHex(uint64_t bits, std::string_view format) {
  const auto standard = ParseStandard(format);
  if (!standard || std::toupper(standard->Letter) != 'X') return std::nullopt;
  const int width = standard->Precision.value_or(1);
  return standard->Letter == 'X' ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
}

std::string FormatReal(double value, std::string_view format, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return FormatDecimal(FromReal(value, digits), format, digits);
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format, int bits) {
  const auto pattern = static_cast<uint64_t>(value);
  // The mask removes the sign extension, so an 8-bit -1 shows as "FF" and not as sixteen digits.
  // `bits` must be from 1 to 64, since a shift by 64 is undefined.
  if (auto hex = FormatHex(pattern & (UINT64_MAX >> (64 - bits)), format)) return *hex;
  // Negated as unsigned, because the smallest int64_t has no positive counterpart.
  return FormatDecimal(FromInteger(value < 0 ? 0 - pattern : pattern, value < 0), format, kIntegerDigits);
}

std::string FormatNumber(uint64_t value, std::string_view format) {
  if (auto hex = FormatHex(value, format)) return *hex;
  return FormatDecimal(FromInteger(value, false), format, kIntegerDigits);
}

std::string FormatNumber(float value, std::string_view format) { return FormatReal(value, format, kFloatDigits); }

std::string FormatNumber(double value, std::string_view format) { return FormatReal(value, format, kDoubleDigits); }

}  // namespace velmor
