#pragma once

#include <windows.h>

#include <unzip.h>

#include <cstddef>

// minizip's file functions over one open file handle: the archive is read
// through the handle that wrote it, never opened again by name. minizip reads
// the headers a few bytes at a time, and each read is a system call, so a
// 64 KB read buffer sits in front (entry data, read in large pieces, goes
// past it). The object must outlive the archive opened with `functions`.
class ArchiveReadBuffer {
 public:
  explicit ArchiveReadBuffer(HANDLE file);
  ArchiveReadBuffer(const ArchiveReadBuffer&) = delete;
  ArchiveReadBuffer& operator=(const ArchiveReadBuffer&) = delete;

  zlib_filefunc64_def functions;  // pass to unzOpen2_64 with any name

 private:
  static constexpr size_t kBufferSize = 65536;

  static voidpf ZCALLBACK Open(voidpf opaque, const void* name, int mode);
  static uLong ZCALLBACK Read(voidpf opaque, voidpf stream, void* into, uLong size);
  static uLong ZCALLBACK Write(voidpf opaque, voidpf stream, const void* from, uLong size);
  static ZPOS64_T ZCALLBACK Tell(voidpf opaque, voidpf stream);
  static long ZCALLBACK Seek(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin);
  static int ZCALLBACK Close(voidpf opaque, voidpf stream);
  static int ZCALLBACK Error(voidpf opaque, voidpf stream);

  // Reads at `offset` without moving anything but the system's file pointer.
  size_t ReadAt(ZPOS64_T offset, void* into, size_t size);

  HANDLE file_;
  ZPOS64_T position_ = 0;  // where minizip's next read starts
  ZPOS64_T start_ = 0;     // archive offset of buffer_[0]
  size_t filled_ = 0;      // valid bytes in buffer_
  bool failed_ = false;
  unsigned char buffer_[kBufferSize];
};
