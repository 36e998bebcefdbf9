/*
 * Converts a name's bytes to UTF-8 with iconv, from GBK or from UTF-8 itself, which checks it.
 * When the converter cannot be opened, or any byte fails or is left unconverted, it writes every
 * byte outside printable ASCII as \xNN instead.
 */
#include "show_name.h"

#include <iconv.h>

#include <cstdio>

namespace {

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

std::string ShowNameUtf8(const std::string& bytes, bool utf8) {
  iconv_t cd = iconv_open("UTF-8", utf8 ? "UTF-8" : "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return Escaped(bytes);
  std::string in = bytes;
  // Room for three output bytes per input byte plus slack covers GBK's two-byte characters and
  // UTF-8 copied as it is.
  std::string out(bytes.size() * 3 + 4, '\0');
  char* inPtr = &in[0];
  size_t inLeft = in.size();
  char* outPtr = &out[0];
  size_t outLeft = out.size();
  const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1) || inLeft != 0) return Escaped(bytes);
  out.resize(out.size() - outLeft);
  return out;
}
