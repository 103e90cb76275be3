#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace base {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "NaN", "Infinity".
std::string numberText(double number);

/// The number with exactly that many decimals.
std::string fixedText(double number, int decimals);

/// The whole text as a decimal or "0x" number, white space around it aside: 0 when it is empty, else not-a-number.
double toNumber(std::string_view text);

/// The decimal number with which the text starts ("12.5px"), or not-a-number.
double leadingNumber(std::string_view text);

/// The whole number with which the text starts ("100%"), or not-a-number. Radix 0 is 16 after "0x" and else 10.
double leadingInteger(std::string_view text, int radix = 0);

/// Cuts toward zero and wraps round at 32 bits; what is not finite gives 0.
int toInt32(double number);
std::uint32_t toUint32(double number);

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double number);

/// The size of a container as the signed number that indices are.
template <class Container>
int countOf(const Container& container)
{
    return static_cast<int>(container.size());
}

template <class Container>
bool hasIndex(const Container& container, int index)
{
    return index >= 0 && index < countOf(container);
}

/// The element at that index, or the fallback when there is none.
template <class Container>
typename Container::value_type elementOr(const Container& container, int index,
                                         const typename Container::value_type& fallback = {})
{
    return hasIndex(container, index) ? container[index] : fallback;
}

}  // namespace base
