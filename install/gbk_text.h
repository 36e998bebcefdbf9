#pragma once

#include <cstddef>
#include <string_view>

// Texts are bytes of code page 936 (GBK), the ANSI code page the wizard is
// made for. Two rules say where a two-byte character starts:
//  - the code page's own: a lead byte 0x81-0xFE, followed by a trail byte
//    0x40-0xFE other than 0x7F. A trail byte may be 0x5C, a backslash
//    ("乗" is 81 5C), and is then never a separator;
//  - the folder chain's looser one: any byte of 0x80 or above starts a pair.
// No Windows header here: the build machine's archive tools use it too.
namespace gbk {

enum class PairRule { CodePage, FolderChain };

constexpr bool IsLeadByte(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x81 && b <= 0xFE;
}

constexpr bool IsTrailByte(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

constexpr bool StartsPair(char c, PairRule rule) {
  return rule == PairRule::FolderChain ? static_cast<unsigned char>(c) >= 0x80 : IsLeadByte(c);
}

// Length (1 or 2) of the character that starts at `at`; a byte that starts a
// pair but ends the text counts as one.
constexpr size_t CharLength(std::string_view text, size_t at, PairRule rule = PairRule::CodePage) {
  return StartsPair(text[at], rule) && at + 1 < text.size() ? 2 : 1;
}

// Calls visit(at, length) for each character of `text`, first to last.
template <typename Visit>
void ForEachChar(std::string_view text, Visit&& visit, PairRule rule = PairRule::CodePage) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharLength(text, at, rule);
    visit(at, length);
    at += length;
  }
}

// True when `text` is whole characters of the code page and nothing a name
// may not hold: no NUL or other control byte (0x01-0x1F, 0x7F), no 0xFF, no
// lead byte without its trail byte. Single bytes 0x20-0x7E and 0x80 pass.
bool IsWellFormed(std::string_view text);

// True when the last character of `path` is a backslash (code-page rule).
bool EndsWithBackslash(std::string_view path);

// Where the last component of `path` starts: just after its last backslash
// that is a character of its own (code-page rule); 0 when there is none.
size_t LastComponentStart(std::string_view path);

}  // namespace gbk
