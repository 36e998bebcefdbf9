#pragma once

#include <cstdint>
#include <string>

// The packed DOS date and time (date in the upper 16 bits) of Unix seconds,
// as UTC wall-clock time: the wizard reads DOS times back as UTC. Clamped to
// the DOS range 1980..2107.
uint32_t DosDateTimeUtc(int64_t unixSeconds);

// Extra field 0x000A: the NTFS times (modified, accessed, created), all three
// the modification time, so that packing the same files gives the same bytes.
std::string NtfsTimesField(int64_t modified);

// Extra field 0x7075: version 1, the CRC-32 of the header name, the UTF-8 name.
std::string UnicodePathField(const std::string& headerName, const std::string& utf8Name);
