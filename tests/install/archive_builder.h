#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small ZIP archives for extraction tests, written with minizip's zip writer.
struct TestEntry {
  // How the entry's data is stored, including the damaged forms.
  enum class Data {
    Deflated,
    Stored,
    WrongCrc,          // stored, with a CRC-32 that does not match the data
    ShortStored,       // stored, recorded as 10 bytes longer than its data
    ShortDeflated,     // deflated, recorded as 10 bytes longer than its data
    Encrypted,         // deflated and encrypted (flag bit 0)
  };

  std::string name;  // bytes as stored in the archive, NUL included
  std::string bytes;  // the file's content
  uint32_t externalAttributes = 0x20;
  uint32_t dosDateTime = 0x4AB27BD5;  // 2017-05-18 15:30:42
  Data data = Data::Deflated;
  std::string localExtra;
  std::string centralExtra;
};

TestEntry FolderEntry(const std::string& name);
TestEntry FileEntry(const std::string& name, const std::string& bytes);

// Writes the entries in order; false when minizip refuses any of it.
bool WriteTestArchive(const std::string& path, const std::vector<TestEntry>& entries);

// An extended-timestamp ("UT") extra field with the given flags and times.
std::string ExtendedTimestampField(uint8_t flags, const std::vector<uint32_t>& unixTimes);
