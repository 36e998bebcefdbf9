/*
 * Converts a UTF-8 name to GBK with a fresh iconv converter per call, giving nothing when iconv
 * cannot open, rejects a sequence or leaves input unconverted.
 */
#include "gbk_name.h"

#include <iconv.h>

#include <vector>

std::optional<std::string> Utf8ToGbk(const std::string& utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::vector<char> in(utf8.begin(), utf8.end());
  // GBK needs at most two bytes per character and UTF-8 at least one, so twice the input length
  // holds any result.
  std::vector<char> out(utf8.size() * 2 + 4);
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  return std::string(out.data(), out.size() - outLeft);
}
