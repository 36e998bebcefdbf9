#pragma once

#include <cstdint>

// A constant byte array carried in the program image: a 32-bit 1 (a
// one-dimensional byte array), a 32-bit signed byte count, then the bytes.
struct EmbeddedBlock {
  uint32_t kind;
  int32_t count;
  const unsigned char* Data() const { return reinterpret_cast<const unsigned char*>(this + 1); }
};

// The application archive and the grid control file (FlexCell.ocx).
extern "C" const EmbeddedBlock PayloadArchive;
extern "C" const EmbeddedBlock GridControlImage;
