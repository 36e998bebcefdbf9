/*
 * Code-page checks on GBK bytes, each walking the text pair by pair, so a 0x5C trail byte is never
 * taken for a backslash.
 */
#include "install/gbk_text.h"

namespace gbk {

namespace {
bool IsControlByte(unsigned char b) { return b < 0x20 || b == 0x7F; }
}  // namespace

bool IsWellFormed(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    const unsigned char b = static_cast<unsigned char>(text[at]);
    if (IsControlByte(b) || b == 0xFF) return false;
    // A lead byte must be followed by a valid trail byte, and the two are skipped together.
    if (IsLeadByte(text[at])) {
      if (at + 1 >= text.size() || !IsTrailByte(text[at + 1])) return false;
      ++at;
    }
  }
  return true;
}

bool EndsWithBackslash(std::string_view path) {
  bool last = false;
  ForEachChar(path, [&](size_t at, size_t length) { last = length == 1 && path[at] == '\\'; });
  return last;
}

size_t LastComponentStart(std::string_view path) {
  size_t start = 0;
  ForEachChar(path, [&](size_t at, size_t length) {
    // For example, "a\b" gives 2.
    if (length == 1 && path[at] == '\\') start = at + 1;
  });
  return start;
}

}  // namespace gbk
