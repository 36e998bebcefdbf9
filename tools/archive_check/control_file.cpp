/*
 * Reads just enough of a PE image, held in a string, to tell whether regsvr32 can register it as
 * the grid control. It uses the offset at 0x3C to find the PE signature, then reads the COFF
 * header's machine, section count and DLL flag, the optional header's magic, the section table and
 * the export directory's names. Bytes does every bounds-checked little-endian read, FileOffset
 * maps relative virtual addresses to file offsets through the sections, and ExportNames walks the
 * name table. A truncated header or section table returns a single line at once. An unreadable
 * export list simply counts as lacking DllRegisterServer.
 */
#include "control_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

constexpr uint16_t kMachineI386 = 0x14C;
constexpr uint16_t kMachineAmd64 = 0x8664;
constexpr uint16_t kFileDll = 0x2000;
constexpr uint16_t kPe32 = 0x10B;
constexpr uint16_t kPe32Plus = 0x20B;

// Little-endian reads that say so when they would run past the end.
class Bytes {
 public:
  explicit Bytes(const std::string& bytes) : b_(bytes) {}
  // Reads width bytes (at most 4) least significant first: bytes 4C 01 at width 2 give 0x014C.
  // Testing width > size − at means at + width is never computed; any read past the end gives
  // nullopt.
  std::optional<uint32_t> Get(size_t at, size_t width) const {
    if (at > b_.size() || width > b_.size() - at) return std::nullopt;
    uint32_t v = 0;
    for (size_t i = width; i-- > 0;) v = v << 8 | static_cast<unsigned char>(b_[at + i]);
    return v;
  }
  // A name with no NUL before the end of the data gives nullopt rather than running to the end.
  std::optional<std::string> CString(size_t at) const {
    if (at >= b_.size()) return std::nullopt;
    const size_t end = b_.find('\0', at);
    if (end == std::string::npos) return std::nullopt;
    return b_.substr(at, end - at);
  }

 private:
  // Holds a reference, so the string passed in must outlive this object.
  const std::string& b_;
};

std::string Hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", v);
  return text;
}

struct Section {
  uint32_t rva, size, fileOffset;
};

// The first section whose range [rva, rva + size) holds the address decides; an address in no
// section gives nullopt.
std::optional<size_t> FileOffset(const std::vector<Section>& sections, uint32_t rva) {
  for (const Section& s : sections) {
    if (rva >= s.rva && rva - s.rva < s.size) return static_cast<size_t>(s.fileOffset) + (rva - s.rva);
  }
  return std::nullopt;
}

// The names the export directory lists, or nothing when it cannot be read.
std::optional<std::vector<std::string>> ExportNames(const Bytes& b, const std::vector<Section>& sections,
                                                    uint32_t exportRva) {
  const std::optional<size_t> dir = FileOffset(sections, exportRva);
  if (!dir) return std::nullopt;
  // In the export directory, offset 24 holds the number of names and offset 32 the RVA of the
  // table of name RVAs.
  const auto count = b.Get(*dir + 24, 4);
  const auto namesRva = b.Get(*dir + 32, 4);
  if (!count || !namesRva) return std::nullopt;
  std::vector<std::string> names;
  const std::optional<size_t> table = FileOffset(sections, *namesRva);
  // Any name that cannot be located or read makes the whole list unreadable; a count of zero gives
  // an empty list even when the table maps nowhere.
  for (uint32_t i = 0; i < *count; ++i) {
    const auto nameRva = table ? b.Get(*table + 4 * size_t{i}, 4) : std::nullopt;
    const auto at = nameRva ? FileOffset(sections, *nameRva) : std::nullopt;
    const auto name = at ? b.CString(*at) : std::nullopt;
    if (!name) return std::nullopt;
    names.push_back(*name);
  }
  return names;
}

}  // namespace

std::vector<std::string> CheckControlFile(const std::string& bytes, int bits) {
  const Bytes b(bytes);
  const auto peAt = b.Get(0x3C, 4);
  if (bytes.compare(0, 2, "MZ") != 0 || !peAt || b.Get(*peAt, 4) != 0x4550u) return {"not a Windows PE file"};
  const size_t coff = *peAt + 4;
  const auto machine = b.Get(coff, 2);
  const auto sectionCount = b.Get(coff + 2, 2);
  const auto optionalSize = b.Get(coff + 16, 2);
  const auto characteristics = b.Get(coff + 18, 2);
  // The optional header follows the 20-byte COFF header and begins with the magic that tells PE32
  // from PE32+.
  const size_t optional = coff + 20;
  const auto magic = b.Get(optional, 2);
  if (!machine || !sectionCount || !optionalSize || !characteristics || !magic) return {"a PE file cut short"};

  std::vector<std::string> problems;
  const bool wide = *magic == kPe32Plus;
  const uint32_t wantMachine = bits == 64 ? kMachineAmd64 : kMachineI386;
  if (*machine != wantMachine || *magic != (bits == 64 ? kPe32Plus : kPe32)) {
    problems.push_back("not a " + std::to_string(bits) + "-bit x86 program file (machine " + Hex(*machine) +
                       "): the wizard's regsvr32 cannot load it");
  }
  if (!(*characteristics & kFileDll)) problems.push_back("not a DLL");
  // With an unknown magic the data directories cannot be located, so the problems found so far are
  // returned.
  if (*magic != kPe32 && *magic != kPe32Plus) return problems;

  std::vector<Section> sections;
  // Section headers of 40 bytes each follow the optional header, whose size the COFF header gives.
  const size_t table = optional + *optionalSize;
  for (uint32_t i = 0; i < *sectionCount; ++i) {
    const size_t at = table + 40 * size_t{i};
    const auto virtualSize = b.Get(at + 8, 4), rva = b.Get(at + 12, 4), rawSize = b.Get(at + 16, 4),
               raw = b.Get(at + 20, 4);
    if (!virtualSize || !rva || !rawSize || !raw) return {"a PE file cut short"};
    // Only bytes present in the file are mapped: the virtual size capped by the raw size, or the
    // raw size when the virtual size is zero.
    sections.push_back({*rva, std::min(*virtualSize ? *virtualSize : *rawSize, *rawSize), *raw});
  }
  // The data directories start 96 bytes into a PE32 optional header and 112 into a PE32+ one; the
  // export entry comes first, RVA then size.
  const size_t directories = optional + (wide ? 112 : 96);
  const auto exportRva = b.Get(directories, 4);
  const auto exportSize = b.Get(directories + 4, 4);
  std::optional<std::vector<std::string>> names;
  if (exportRva && exportSize && *exportSize) names = ExportNames(b, sections, *exportRva);
  bool registers = false;
  for (const std::string& n : names.value_or(std::vector<std::string>())) registers = registers || n == "DllRegisterServer";
  if (!registers) problems.push_back("exports no DllRegisterServer, which regsvr32 calls to register it");
  return problems;
}
