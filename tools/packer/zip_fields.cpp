/*
 * Encodes times and names in the byte forms ZIP headers use: little-endian writers, the DOS
 * date-time, and the bodies of two extra fields for the archive writer.
 */
#include "zip_fields.h"

#include <time.h>
#include <zlib.h>

namespace {

void Put16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

void Put64(std::string& s, uint64_t v) {
  Put32(s, static_cast<uint32_t>(v));
  Put32(s, static_cast<uint32_t>(v >> 32));
}

// 100-ns intervals since 1601-01-01.
uint64_t FileTime(int64_t unixSeconds) {
  return static_cast<uint64_t>(unixSeconds + 11644473600LL) * 10000000ULL;
}

}  // namespace

uint32_t DosDateTimeUtc(int64_t unixSeconds) {
  const time_t t = static_cast<time_t>(unixSeconds);
  struct tm tm;
  gmtime_r(&t, &tm);
  const int year = tm.tm_year + 1900;
  if (year < 1980) return (1u << 5 | 1u) << 16;  // 1980-01-01 00:00:00
  if (year > 2107) return ((127u << 9) | (12u << 5) | 31u) << 16 | (23u << 11) | (59u << 5) | 29u;
  // Example: 2000-06-15 12:30:45 UTC gives date (20<<9)|(6<<5)|15 = 10447 and time
  // (12<<11)|(30<<5)|22 = 25558; seconds are kept in two-second steps, so 45 becomes 22.
  const uint32_t date = (static_cast<uint32_t>(year - 1980) << 9) |
                        (static_cast<uint32_t>(tm.tm_mon + 1) << 5) | static_cast<uint32_t>(tm.tm_mday);
  const uint32_t time = (static_cast<uint32_t>(tm.tm_hour) << 11) |
                        (static_cast<uint32_t>(tm.tm_min) << 5) | static_cast<uint32_t>(tm.tm_sec / 2);
  return date << 16 | time;
}

std::string NtfsTimesField(int64_t modified) {
  std::string f;
  Put16(f, 0x000A);
  // Size 32 is the 4 reserved bytes plus attribute tag 1, its size 24 and three 8-byte times.
  Put16(f, 32);
  Put32(f, 0);  // reserved
  Put16(f, 0x0001);
  Put16(f, 24);
  for (int i = 0; i < 3; ++i) Put64(f, FileTime(modified));
  return f;
}

std::string UnicodePathField(const std::string& headerName, const std::string& utf8Name) {
  std::string f;
  Put16(f, 0x7075);
  // The body is one version byte, the 4-byte CRC of the header name and the UTF-8 name.
  Put16(f, static_cast<uint32_t>(5 + utf8Name.size()));
  f.push_back(1);
  Put32(f, static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(headerName.data()),
                                       static_cast<uInt>(headerName.size()))));
  f += utf8Name;
  return f;
}
