/*
 * Serves minizip's file callbacks from one already-open handle. Every callback gets this object
 * back through opaque. Read is the only one that touches the disk, and it goes through ReadAt.
 * Seek and Tell only move position_, so the buffer stays valid across seeks because it is keyed by
 * start_ rather than by the read position.
 */
#include "install/archive_read_buffer.h"

#include <algorithm>
#include <cstring>

namespace {
// opaque is always the ArchiveReadBuffer that the constructor stored in functions.opaque.
ArchiveReadBuffer& Self(voidpf opaque) { return *static_cast<ArchiveReadBuffer*>(opaque); }
}  // namespace

ArchiveReadBuffer::ArchiveReadBuffer(HANDLE file) : file_(file) {
  functions.zopen64_file = Open;
  functions.zread_file = Read;
  functions.zwrite_file = Write;
  functions.ztell64_file = Tell;
  functions.zseek64_file = Seek;
  functions.zclose_file = Close;
  functions.zerror_file = Error;
  functions.opaque = this;
}

// Each ReadFile names its offset in an OVERLAPPED, so results never depend on where the handle's
// own pointer happens to be.
size_t ArchiveReadBuffer::ReadAt(ZPOS64_T offset, void* into, size_t size) {
  unsigned char* out = static_cast<unsigned char*>(into);
  size_t done = 0;
  while (done < size) {
    OVERLAPPED at{};
    const ZPOS64_T where = offset + done;
    at.Offset = static_cast<DWORD>(where);
    at.OffsetHigh = static_cast<DWORD>(where >> 32);
    // ReadFile takes a DWORD count, so each call asks for at most 1 GiB and the loop covers the
    // rest.
    const DWORD piece = static_cast<DWORD>(std::min<size_t>(size - done, 0x40000000));
    DWORD read = 0;
    if (!ReadFile(file_, out + done, piece, &read, &at)) {
      // Reading past the end reports ERROR_HANDLE_EOF. That is a short read, not a failure for
      // Error to report.
      if (GetLastError() != ERROR_HANDLE_EOF) failed_ = true;
      break;
    }
    // A zero-byte read means the end of the file; leaving the loop here keeps it from spinning.
    if (read == 0) break;
    done += read;
  }
  return done;
}

// The handle is open already: "opening" only hands minizip this object.
voidpf ZCALLBACK ArchiveReadBuffer::Open(voidpf opaque, const void*, int) {
  ArchiveReadBuffer& self = Self(opaque);
  // Resets the state so that a reopen never serves stale buffered bytes.
  self.position_ = self.start_ = 0;
  self.filled_ = 0;
  self.failed_ = false;
  return &self;
}

uLong ZCALLBACK ArchiveReadBuffer::Read(voidpf opaque, voidpf, void* into, uLong size) {
  ArchiveReadBuffer& self = Self(opaque);
  unsigned char* out = static_cast<unsigned char*>(into);
  uLong done = 0;
  while (done < size) {
    // The request is first served from whatever part of it already lies in the buffer.
    if (self.position_ >= self.start_ && self.position_ < self.start_ + self.filled_) {
      const size_t at = static_cast<size_t>(self.position_ - self.start_);
      const size_t n = std::min<size_t>(self.filled_ - at, size - done);
      std::memcpy(out + done, self.buffer_ + at, n);
      done += static_cast<uLong>(n);
      self.position_ += n;
      continue;
    }
    // Once 64 KiB or more is still wanted, the rest is read straight into the caller's memory and
    // the buffer is left as it was.
    if (size - done >= kBufferSize) {
      const size_t read = self.ReadAt(self.position_, out + done, size - done);
      self.position_ += read;
      return done + static_cast<uLong>(read);
    }
    // A smaller remainder refills the buffer from position_, so the next loop pass copies from it.
    self.start_ = self.position_;
    self.filled_ = self.ReadAt(self.position_, self.buffer_, kBufferSize);
    // If nothing could be read, fewer bytes than asked for are returned, which minizip sees as the
    // end of the data.
    if (self.filled_ == 0) break;
  }
  return done;
}

uLong ZCALLBACK ArchiveReadBuffer::Write(voidpf, voidpf, const void*, uLong) { return 0; }  // read only

ZPOS64_T ZCALLBACK ArchiveReadBuffer::Tell(voidpf opaque, voidpf) { return Self(opaque).position_; }

long ZCALLBACK ArchiveReadBuffer::Seek(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  ArchiveReadBuffer& self = Self(opaque);
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      self.position_ = offset;
      return 0;
    case ZLIB_FILEFUNC_SEEK_CUR:
      self.position_ += offset;
      return 0;
    // This counts from the file's current size, which is asked for on each seek rather than
    // cached.
    case ZLIB_FILEFUNC_SEEK_END: {
      LARGE_INTEGER size;
      if (!GetFileSizeEx(self.file_, &size)) return -1;
      self.position_ = static_cast<ZPOS64_T>(size.QuadPart) + offset;
      return 0;
    }
    default:
      return -1;
  }
}

int ZCALLBACK ArchiveReadBuffer::Close(voidpf, voidpf) { return 0; }  // the handle's owner closes it

int ZCALLBACK ArchiveReadBuffer::Error(voidpf opaque, voidpf) { return Self(opaque).failed_ ? 1 : 0; }
