#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// File times in 100-nanosecond intervals since 1601-01-01 UTC (FILETIME).
// An absent time is left as the file system sets it.
struct EntryTimes {
  std::optional<uint64_t> modified;
  std::optional<uint64_t> accessed;
  std::optional<uint64_t> created;
};

// The entry's DOS date and time (date in the upper 16 bits) read as UTC, with
// no time-zone conversion; nothing for a date or time that does not exist.
std::optional<uint64_t> DosDateTimeToFileTime(uint32_t dosDateTime);

// All three times from the DOS date and time.
EntryTimes EntryTimesFromDos(uint32_t dosDateTime);

// Applies an extended-timestamp field ("UT", 0x5455) found in the extra-field
// bytes: its flag byte says which of modification, access and creation time
// (unsigned 32-bit Unix seconds, in that order) follow, and each present one
// replaces the DOS time. Malformed or missing fields change nothing.
void ApplyExtendedTimestamp(const unsigned char* extra, size_t size, EntryTimes& times);
