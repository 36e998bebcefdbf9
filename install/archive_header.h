#pragma once

#include <cstddef>

// The number of leading archive bytes the header check reads.
constexpr size_t kArchiveHeaderSize = 32;

// True when the first 32 bytes of a file begin with the local-header
// signature 50 4B 03 04 and the signed 32-bit value at byte 24 (the upper
// half of the first entry's size and its name length) is at least 1.
bool HasArchiveHeader(const unsigned char* bytes, size_t size);
