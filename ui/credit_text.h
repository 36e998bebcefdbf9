#pragma once

#include <array>
#include <cstddef>

#include "ui/credit_options.h"  // generated from the build options (ui/CMakeLists.txt)
#include "ui/user_texts.h"

// The two lines of the credit label 透明标签1: the build options when given,
// otherwise the defaults of ui/user_texts.h.
namespace texts {

#ifdef VARLO_CREDIT_NAME
inline constexpr char kCreditName[] = VARLO_CREDIT_NAME;
#else
inline constexpr const auto& kCreditName = kCreditNameDefault;
#endif
#ifdef VARLO_CREDIT_CONTACT
inline constexpr char kCreditContact[] = VARLO_CREDIT_CONTACT;
#else
inline constexpr const auto& kCreditContact = kCreditContactDefault;
#endif

template <size_t First, size_t Second>
constexpr std::array<char, First + Second + 1> TwoLines(const char (&first)[First], const char (&second)[Second]) {
  std::array<char, First + Second + 1> joined{};
  size_t at = 0;
  for (size_t i = 0; i + 1 < First; ++i) joined[at++] = first[i];
  joined[at++] = '\r';
  joined[at++] = '\n';
  for (size_t i = 0; i + 1 < Second; ++i) joined[at++] = second[i];
  return joined;
}

inline constexpr auto kCreditText = TwoLines(kCreditName, kCreditContact);

}  // namespace texts

// Width of one line of GBK text in SimSun at 12 pixels, the default GUI font of
// a Chinese Windows: 12 pixels per double-byte character, 6 per single byte.
constexpr int SimSunLineWidth(const char* text) {
  int width = 0;
  for (const char* at = text; *at; ++at) {
    const bool leadByte = static_cast<unsigned char>(*at) >= 0x81 && at[1] != '\0';
    width += leadByte ? 12 : 6;
    if (leadByte) ++at;
  }
  return width;
}

constexpr bool IsOneLine(const char* text) {
  for (const char* at = text; *at; ++at)
    if (*at == '\r' || *at == '\n') return false;
  return true;
}
