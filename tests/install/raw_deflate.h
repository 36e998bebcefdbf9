/*
 * Compresses a whole string into raw deflate data, with no zlib header or checksum, for building
 * ZIP test archives.
 */
#pragma once

#include <zlib.h>

#include <string>

// Raw deflate of the whole input, as ZIP stores it.
inline std::string RawDeflate(const std::string& bytes) {
  z_stream z = {};
  // A negative window size selects raw deflate. The output is sized by deflateBound so one
  // Z_FINISH call ends the stream, and is then cut to total_out.
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}
