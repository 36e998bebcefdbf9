/*
 * Builds a whole ZIP archive as a byte string, so tests can give a reader exactly the headers they
 * want. ZipBytes walks the entries once. For each entry it appends the local header, name,
 * optional ZIP64 extra field and stored data to the output, and collects the matching central
 * header in a second string. The central directory is appended only after every entry, because
 * each central header needs its entry's offset. In ZIP64 mode the ZIP64 end record and its locator
 * come next, before the ordinary end record, and every number is written little-endian through
 * Put.
 */
#include "zip_bytes.h"

#include <zlib.h>

#include "raw_deflate.h"

namespace {

constexpr uint32_t kDosTime = 0x4AB27BD5;  // 2017-05-18 15:30:42
constexpr uint32_t kAll32 = 0xFFFFFFFF;

// Appends the low `bytes` bytes of value, least significant first: Put(out, 0x0102, 2) adds 0x02
// then 0x01, and any higher bytes are dropped.
void Put(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// ZIP64 extended information (tag 1): the 64-bit values that the header
// fields of all ones stand for, in the order the format fixes.
std::string Zip64Field(const std::vector<uint64_t>& values) {
  std::string f;
  Put(f, 0x0001, 2);
  // The data size counts only the 8-byte values, so two values give 16 and three give 24.
  Put(f, 8 * values.size(), 2);
  for (uint64_t v : values) Put(f, v, 8);
  return f;
}

// The fields that the local and the central header share, from "version
// needed" to the extra field's length; ZIP64 sizes are all ones here.
void PutEntryFields(std::string& out, const ZipBytesEntry& e, uint16_t needed, uint32_t crc, uint64_t storedSize,
                    size_t extraSize, bool zip64) {
  Put(out, needed, 2);
  Put(out, e.flags, 2);
  Put(out, e.method, 2);
  Put(out, kDosTime, 4);
  Put(out, crc, 4);
  // In ZIP64 mode both sizes are all ones even for tiny entries, so a reader must take them from
  // the extra field.
  Put(out, zip64 ? kAll32 : storedSize, 4);
  Put(out, zip64 ? kAll32 : e.data.size(), 4);
  Put(out, e.name.size(), 2);
  Put(out, extraSize, 2);
}

}  // namespace

ZipBytesEntry ZipFolder(const std::string& name) {
  ZipBytesEntry e;
  e.name = name;
  e.method = 0;
  e.externalAttributes = 0x10;
  return e;
}

ZipBytesEntry ZipFile(const std::string& name, const std::string& data) {
  ZipBytesEntry e;
  e.name = name;
  e.data = data;
  return e;
}

std::string ZipBytes(const std::vector<ZipBytesEntry>& entries, bool zip64) {
  std::string out, central;
  const uint16_t needed = zip64 ? 45 : 20;
  for (const ZipBytesEntry& e : entries) {
    const std::string stored = e.method == 8 ? RawDeflate(e.data) : e.data;
    uint32_t crc = static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())));
    if (e.wrongCrc) crc ^= kAll32;
    // Taken before the local header is appended, so it is where that header starts, which is the
    // value the central header records.
    const uint64_t offset = out.size();
    const std::string localExtra = zip64 ? Zip64Field({e.data.size(), stored.size()}) : std::string();
    Put(out, 0x04034B50, 4);
    PutEntryFields(out, e, needed, crc, stored.size(), localExtra.size(), zip64);
    out += e.name + localExtra + stored;

    // The central extra repeats both sizes in the same order and adds the local header's offset,
    // because the central offset field is all ones as well.
    const std::string centralExtra = zip64 ? Zip64Field({e.data.size(), stored.size(), offset}) : std::string();
    Put(central, 0x02014B50, 4);
    Put(central, needed, 2);  // made by MS-DOS
    PutEntryFields(central, e, needed, crc, stored.size(), centralExtra.size(), zip64);
    Put(central, 0, 2);  // comment
    Put(central, 0, 2);  // disk
    Put(central, 0, 2);  // internal attributes
    Put(central, e.externalAttributes, 4);
    Put(central, zip64 ? kAll32 : offset, 4);
    central += e.name + centralExtra;
  }
  const uint64_t centralAt = out.size();
  out += central;
  if (zip64) {
    const uint64_t recordAt = out.size();
    Put(out, 0x06064B50, 4);
    Put(out, 44, 8);  // the record's size after this field
    Put(out, 45, 2);
    Put(out, 45, 2);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, entries.size(), 8);
    Put(out, entries.size(), 8);
    Put(out, central.size(), 8);
    Put(out, centralAt, 8);
    Put(out, 0x07064B50, 4);  // the locator
    Put(out, 0, 4);
    Put(out, recordAt, 8);
    Put(out, 1, 4);
  }
  Put(out, 0x06054B50, 4);
  Put(out, 0, 2);
  Put(out, 0, 2);
  // With ZIP64 these fields are all ones, which sends the reader to the ZIP64 record; otherwise
  // Put keeps only the low 16 or 32 bits of each count, size and offset.
  Put(out, zip64 ? 0xFFFF : entries.size(), 2);
  Put(out, zip64 ? 0xFFFF : entries.size(), 2);
  Put(out, zip64 ? kAll32 : central.size(), 4);
  Put(out, zip64 ? kAll32 : centralAt, 4);
  Put(out, 0, 2);
  return out;
}
