// varlo-pack: turns an application folder into the wizard's payload archive.
//   varlo-pack [--top NAME] [--require FILE]... [--manifest OUT] FOLDER ARCHIVE
// See payload/README.md.
#include <cstdio>
#include <string>
#include <vector>

#include "app_folder.h"
#include "archive_writer.h"
#include "gbk_name.h"
#include "manifest.h"

namespace {

const char kDefaultTop[] = "Varlo房产中介系统网络版";

int Usage() {
  std::fprintf(stderr,
               "usage: varlo-pack [--top NAME] [--require FILE]... [--manifest OUT] FOLDER ARCHIVE\n"
               "  --top NAME       the archive's one top folder (default %s)\n"
               "  --require FILE   fail unless FOLDER holds FILE directly (repeatable)\n"
               "  --manifest OUT   also write the packed names and sizes as C++ initialisers\n",
               kDefaultTop);
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "varlo-pack: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string top = kDefaultTop;
  std::string manifest;
  std::vector<std::string> required;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option takes the next argument as its value; one left without a value falls through to
    // the "--" branch and prints the usage.
    if ((arg == "--top" || arg == "--require" || arg == "--manifest") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--top") top = value;
      else if (arg == "--require") required.push_back(value);
      else manifest = value;
    } else if (arg.rfind("--", 0) == 0) {
      return Usage();
    } else {
      positional.push_back(arg);
    }
  }
  // Exactly FOLDER and ARCHIVE must remain; extra or missing positionals print the usage and exit
  // with 2, while Fail exits with 1.
  if (positional.size() != 2) return Usage();
  const std::string& folder = positional[0];
  const std::string& archive = positional[1];

  FolderListing listing = ListAppFolder(folder, top);
  if (!listing.error.empty()) return Fail(listing.error);
  // The wizard starts the application by a fixed name: a folder without it
  // would install a program that the shortcut and Finish cannot open.
  for (const std::string& name : required) {
    const std::optional<std::string> gbk = Utf8ToGbk(name);
    // With no listing error the first entry is the top folder "<top>/", so the wanted name is that
    // prefix followed by the GBK bytes of FILE; a FILE with no GBK form fails below with the same
    // message.
    const std::string wanted = listing.entries.front().name + gbk.value_or(std::string());
    bool found = false;
    // Only file entries count, so a folder of that name does not satisfy the requirement.
    for (const PackEntry& e : listing.entries) found = found || (!e.folder && e.name == wanted);
    if (!gbk || !found) return Fail("the folder holds no " + name + ": " + folder);
  }
  std::string error = WriteArchive(archive, listing.entries);
  if (error.empty() && !manifest.empty()) error = WriteManifest(manifest, listing.entries);
  if (!error.empty()) {
    // Any failure, a manifest that cannot be written included, deletes the archive so no partly
    // written payload is left behind.
    std::remove(archive.c_str());
    return Fail(error);
  }
  std::printf("varlo-pack: %zu entries -> %s\n", listing.entries.size(), archive.c_str());
  return 0;
}
