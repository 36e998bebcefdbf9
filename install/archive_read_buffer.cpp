#include "install/archive_read_buffer.h"

// After unzip.h, which brings the declarations it builds on.
#include <iowin32.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr size_t kBufferSize = 65536;

struct BufferedStream {
  voidpf file;          // the Win32 layer's stream
  ZPOS64_T position;    // where the next read starts
  ZPOS64_T start;       // archive offset of buffer[0]
  size_t filled;        // valid bytes in buffer
  ZPOS64_T filePointer;  // where the Win32 layer's pointer stands
  unsigned char buffer[kBufferSize];
};

const zlib_filefunc64_def& Win32(voidpf opaque) { return static_cast<ArchiveReadBuffer*>(opaque)->win32; }

voidpf ZCALLBACK Open(voidpf opaque, const void* name, int mode) {
  const zlib_filefunc64_def& win32 = Win32(opaque);
  voidpf file = win32.zopen64_file(win32.opaque, name, mode);
  if (!file) return nullptr;
  BufferedStream* stream = new (std::nothrow) BufferedStream;
  if (!stream) {
    win32.zclose_file(win32.opaque, file);
    return nullptr;
  }
  stream->file = file;
  stream->position = stream->start = stream->filePointer = 0;
  stream->filled = 0;
  return stream;
}

// Reads `size` bytes at the stream's position straight from the Win32 layer.
uLong ReadThrough(const zlib_filefunc64_def& win32, BufferedStream* s, void* into, uLong size) {
  if (s->filePointer != s->position) {
    if (win32.zseek64_file(win32.opaque, s->file, s->position, ZLIB_FILEFUNC_SEEK_SET) != 0) return 0;
    s->filePointer = s->position;
  }
  const uLong read = win32.zread_file(win32.opaque, s->file, into, size);
  s->filePointer += read;
  return read;
}

uLong ZCALLBACK Read(voidpf opaque, voidpf stream, void* into, uLong size) {
  const zlib_filefunc64_def& win32 = Win32(opaque);
  BufferedStream* s = static_cast<BufferedStream*>(stream);
  unsigned char* out = static_cast<unsigned char*>(into);
  uLong done = 0;
  while (done < size) {
    if (s->position >= s->start && s->position < s->start + s->filled) {
      const size_t at = static_cast<size_t>(s->position - s->start);
      const size_t n = std::min<size_t>(s->filled - at, size - done);
      std::memcpy(out + done, s->buffer + at, n);
      done += static_cast<uLong>(n);
      s->position += n;
      continue;
    }
    // Large reads (entry data) skip the copy through the buffer.
    if (size - done >= kBufferSize) {
      const uLong read = ReadThrough(win32, s, out + done, size - done);
      s->position += read;
      return done + read;
    }
    s->start = s->position;
    s->filled = ReadThrough(win32, s, s->buffer, kBufferSize);
    if (s->filled == 0) break;
  }
  return done;
}

uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong) { return 0; }  // the archive is only read

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<BufferedStream*>(stream)->position; }

long ZCALLBACK Seek(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin) {
  const zlib_filefunc64_def& win32 = Win32(opaque);
  BufferedStream* s = static_cast<BufferedStream*>(stream);
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      s->position = offset;
      return 0;
    case ZLIB_FILEFUNC_SEEK_CUR:
      s->position += offset;
      return 0;
    case ZLIB_FILEFUNC_SEEK_END:
      if (win32.zseek64_file(win32.opaque, s->file, offset, ZLIB_FILEFUNC_SEEK_END) != 0) return -1;
      s->filePointer = s->position = win32.ztell64_file(win32.opaque, s->file);
      return 0;
    default:
      return -1;
  }
}

int ZCALLBACK Close(voidpf opaque, voidpf stream) {
  const zlib_filefunc64_def& win32 = Win32(opaque);
  BufferedStream* s = static_cast<BufferedStream*>(stream);
  const int result = win32.zclose_file(win32.opaque, s->file);
  delete s;
  return result;
}

int ZCALLBACK Error(voidpf opaque, voidpf stream) {
  const zlib_filefunc64_def& win32 = Win32(opaque);
  return win32.zerror_file(win32.opaque, static_cast<BufferedStream*>(stream)->file);
}

}  // namespace

ArchiveReadBuffer::ArchiveReadBuffer() {
  fill_win32_filefunc64A(&win32);
  functions.zopen64_file = Open;
  functions.zread_file = Read;
  functions.zwrite_file = Write;
  functions.ztell64_file = Tell;
  functions.zseek64_file = Seek;
  functions.zclose_file = Close;
  functions.zerror_file = Error;
  functions.opaque = this;
}
