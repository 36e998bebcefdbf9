// varlo-check: the build's checks of what the wizard embeds.
//   varlo-check archive ARCHIVE [STAMP]
//   varlo-check control --bits 32|64 FILE [STAMP]
// Prints one line per problem and exits 1; exits 0 when there is none, after
// touching STAMP when given (the build embeds only what passed).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "control_file.h"
#include "install/archive_check.h"
#include "install/archive_finding_text.h"
#include "show_name.h"

namespace {

// Status 2 sets bad arguments apart from 1, which means the checked file has problems.
int Usage() {
  std::fprintf(stderr,
               "usage: varlo-check archive ARCHIVE [STAMP]\n"
               "       varlo-check control --bits 32|64 FILE [STAMP]\n");
  return 2;
}

// Each problem goes to stderr under the file's name. The stamp is created or emptied only when
// there is none, and a stamp that cannot be written fails the run, so a pass is reported only once
// its stamp exists.
int Report(const std::string& file, const std::vector<std::string>& problems, const std::string& stamp,
           const std::string& passed) {
  for (const std::string& p : problems) std::fprintf(stderr, "varlo-check: %s: %s\n", file.c_str(), p.c_str());
  if (!problems.empty()) return 1;
  if (!stamp.empty() && !std::ofstream(stamp, std::ios::trunc)) {
    std::fprintf(stderr, "varlo-check: cannot write %s\n", stamp.c_str());
    return 1;
  }
  std::printf("varlo-check: %s: %s\n", file.c_str(), passed.c_str());
  return 0;
}

int CheckArchive(const std::string& path, const std::string& stamp) {
  zlib_filefunc64_def io;
  fill_fopen64_filefunc(&io);
  const ArchiveCheck check = CheckAppArchive(path.c_str(), io);
  std::vector<std::string> lines;
  // One line per finding, with entry names shown through ShowNameUtf8.
  for (const ArchiveFinding& f : check.findings) lines.push_back(DescribeFinding(f, ShowNameUtf8));
  return Report(path, lines, stamp, "application archive of " + std::to_string(check.entries) + " entries passed");
}

int CheckControl(const std::string& path, int bits, const std::string& stamp) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file counts as one problem, so the pass text is never used.
  if (!in) return Report(path, {"cannot be read"}, stamp, {});
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Report(path, CheckControlFile(bytes, bits), stamp,
                std::to_string(bits) + "-bit DLL exporting DllRegisterServer");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Only these two argument shapes are accepted; --bits must be exactly 32 or 64, which also keeps
  // std::stoi from failing, and any other shape prints the usage.
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "archive") {
    return CheckArchive(args[1], args.size() == 3 ? args[2] : std::string());
  }
  if (args.size() >= 4 && args.size() <= 5 && args[0] == "control" && args[1] == "--bits" &&
      (args[2] == "32" || args[2] == "64")) {
    return CheckControl(args[3], std::stoi(args[2]), args.size() == 5 ? args[4] : std::string());
  }
  return Usage();
}
