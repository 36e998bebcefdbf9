// make_bench_folder FOLDER
// Writes the benchmark's synthetic application folder, the same bytes on
// every run: 2,400 files in 24 folders, about 230 MB, a third each of
// incompressible, text-like and sparse content, a few of them 8 MB large.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// 24 folders of 100 files make the 2,400 files; file number n runs from 0 to 2,399 across all
// folders.
constexpr int kFolders = 24;
constexpr int kFilesPerFolder = 100;
constexpr size_t kLargeFile = 8u << 20;

// From the fixed seed it yields the same sequence on every run, so the folder's bytes never
// change; a zero state would stay zero for ever.
struct Random {
  uint64_t state;
  uint64_t Next() {  // xorshift64*
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1DULL;
  }
};

std::string Content(int kind, size_t size, Random& random) {
  static const char* const kWords[] = {"house", "agent", "client", "contract", "district", "rent", "sale",
                                       "price", "floor", "room", "office", "branch", "viewing", "deposit"};
  std::string out;
  out.reserve(size + 16);
  if (kind == 0) {  // incompressible
    // Whole 8-byte values are appended, so the string may run past size until the final resize
    // trims it.
    while (out.size() < size) {
      const uint64_t r = random.Next();
      out.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
  } else if (kind == 1) {  // text-like
    while (out.size() < size) {
      // The modulus must match the 14 entries of kWords.
      out += kWords[random.Next() % 14];
      // About one separator in nine is a CRLF line break.
      out += random.Next() % 9 == 0 ? "\r\n" : " ";
    }
  } else {  // mostly zeros with sparse records
    out.assign(size, '\0');
    // 8-byte records at gaps of 64 to 575 bytes; one that would not fit wholly before the end is
    // left out.
    for (size_t at = 0; at + 8 <= size; at += 64 + random.Next() % 512) {
      const uint64_t r = random.Next();
      out.replace(at, 8, reinterpret_cast<const char*>(&r), 8);
    }
  }
  out.resize(size);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_folder FOLDER\n");
    return 2;
  }
  const std::string root = argv[1];
  mkdir(root.c_str(), 0755);
  Random random{0x5641524C4F424E43ULL};
  uint64_t total = 0;
  for (int f = 0; f < kFolders; ++f) {
    const std::string folder = root + "/part" + std::to_string(100 + f);
    mkdir(folder.c_str(), 0755);
    for (int i = 0; i < kFilesPerFolder; ++i) {
      const int n = f * kFilesPerFolder + i;
      // n % 200 == 7 picks files 7, 207, … 2,207, twelve of 8 MB; the rest are 512 to 123,391
      // bytes.
      const size_t size = n % 200 == 7 ? kLargeFile : 512 + random.Next() % (120u << 10);
      const std::string path = folder + "/file" + std::to_string(1000 + i) + ".bin";
      FILE* out = std::fopen(path.c_str(), "wb");
      if (!out) return 1;
      // Each file's size is drawn before its content, so reordering these calls changes every
      // later byte; kinds rotate 0, 1, 2 by file number.
      const std::string bytes = Content(n % 3, size, random);
      const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
      // fclose is checked too, since buffered data may fail to reach the file only when it is
      // closed.
      if (std::fclose(out) != 0 || !ok) return 1;
      total += size;
    }
  }
  std::printf("%d files, %llu bytes\n", kFolders * kFilesPerFolder, static_cast<unsigned long long>(total));
  return 0;
}
