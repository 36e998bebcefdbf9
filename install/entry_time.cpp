/*
 * Turns an entry's DOS date and time and its extended-timestamp field into FILETIME ticks.
 * EntryTimesFromDos fills all three times first, then ApplyExtendedTimestamp overwrites the ones
 * whose Unix seconds the field carries.
 */
#include "install/entry_time.h"

namespace {

constexpr uint16_t kExtendedTimestampTag = 0x5455;
constexpr uint64_t kTicksPerSecond = 10000000;
constexpr uint64_t kSecondsFrom1601To1970 = 11644473600ULL;

bool IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned DaysInMonth(unsigned year, unsigned month) {
  static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12 to index kDays; DosDateTimeToFileTime checks the month before it calls
  // this.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1601-01-01 to the first day of `year`.
uint64_t DaysBeforeYear(unsigned year) {
  const uint64_t y = year - 1601;
  // Counts leap days with the Gregorian rules. For example, 1980 gives y = 379 and 138335 + 94 - 3
  // + 0 = 138426 days.
  return y * 365 + y / 4 - y / 100 + y / 400;
}

unsigned Read16(const unsigned char* p) { return static_cast<unsigned>(p[0] | p[1] << 8); }

uint32_t Read32(const unsigned char* p) {
  return static_cast<uint32_t>(Read16(p)) | static_cast<uint32_t>(Read16(p + 2)) << 16;
}

// Adds the 1601-to-1970 offset before scaling, so Unix time 0 becomes 116444736000000000 ticks.
uint64_t UnixSecondsToFileTime(uint32_t seconds) { return (seconds + kSecondsFrom1601To1970) * kTicksPerSecond; }

}  // namespace

std::optional<uint64_t> DosDateTimeToFileTime(uint32_t dosDateTime) {
  const unsigned date = dosDateTime >> 16;
  const unsigned time = dosDateTime & 0xFFFF;
  // The year field holds years since 1980, so years run from 1980 to 2107.
  const unsigned year = 1980 + (date >> 9);
  const unsigned month = (date >> 5) & 0x0F;
  const unsigned day = date & 0x1F;
  const unsigned hour = time >> 11;
  const unsigned minute = (time >> 5) & 0x3F;
  // Seconds are stored halved, so 0 to 31 becomes 0 to 62, and anything over 59 is refused below.
  const unsigned second = (time & 0x1F) * 2;
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  uint64_t days = DaysBeforeYear(year) + day - 1;
  for (unsigned m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return ((days * 24 + hour) * 60 + minute) * 60 * kTicksPerSecond + second * kTicksPerSecond;
}

EntryTimes EntryTimesFromDos(uint32_t dosDateTime) {
  const std::optional<uint64_t> t = DosDateTimeToFileTime(dosDateTime);
  return EntryTimes{t, t, t};
}

void ApplyExtendedTimestamp(const unsigned char* extra, size_t size, EntryTimes& times) {
  size_t at = 0;
  // Each field is a 2-byte tag and a 2-byte length, followed by that many data bytes.
  while (extra != nullptr && at + 4 <= size) {
    const unsigned tag = Read16(extra + at);
    const size_t length = Read16(extra + at + 2);
    const unsigned char* data = extra + at + 4;
    // A field that runs past the end stops the walk, keeping every time already set.
    if (at + 4 + length > size) return;
    if (tag == kExtendedTimestampTag && length >= 1) {
      const unsigned flags = data[0];
      std::optional<uint64_t>* slots[3] = {&times.modified, &times.accessed, &times.created};
      size_t offset = 1;
      for (unsigned bit = 0; bit < 3; ++bit) {
        if (!(flags & (1u << bit))) continue;
        // The central directory's copy carries only the modification time
        // whatever its flags say: stop where the data stops.
        if (offset + 4 > length) break;
        *slots[bit] = UnixSecondsToFileTime(Read32(data + offset));
        // Each present flag takes the next 4 bytes, so the flag order decides which bytes fill
        // which slot.
        offset += 4;
      }
    }
    at += 4 + length;
  }
}
