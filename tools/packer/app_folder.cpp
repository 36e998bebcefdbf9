/*
 * Walks an application folder depth-first and turns it into archive entries. ListAppFolder checks
 * the top folder and adds its entry. ListInto then reads each folder, converts every name to GBK,
 * sorts the children by those bytes and appends one entry per child, recursing into a subfolder
 * right after that subfolder's own entry. Two name prefixes are carried in step, the GBK path and
 * the UTF-8 path, and a folder's names end in "/". The shared FolderListing collects the entries
 * and the first error, and any failure stops the walk at once.
 */
#include "app_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "gbk_name.h"

namespace {

// A folder child before it is stat'ed: the GBK form is the sort key, and the host name builds the
// path on disk.
struct Child {
  std::string gbk;
  std::string hostName;
};

PackEntry EntryFor(const std::string& name, const std::string& utf8Name, const std::string& hostPath,
                   const struct stat& st) {
  PackEntry e;
  e.name = name;
  e.utf8Name = utf8Name;
  e.folder = S_ISDIR(st.st_mode);
  e.hostPath = e.folder ? std::string() : hostPath;
  e.size = e.folder ? 0 : static_cast<uint64_t>(st.st_size);
  // Only the modification time: the access time changes by reading the file
  // (packing it, for one) and Linux keeps no creation time.
  e.modified = st.st_mtime;
  return e;
}

bool ListInto(const std::string& hostFolder, const std::string& prefix, const std::string& utf8Prefix,
              FolderListing& out) {
  DIR* dir = opendir(hostFolder.c_str());
  if (!dir) {
    out.error = "cannot read folder " + hostFolder;
    return false;
  }
  std::vector<Child> children;
  while (const dirent* d = readdir(dir)) {
    const std::string host = d->d_name;
    if (host == "." || host == "..") continue;
    std::optional<std::string> gbk = Utf8ToGbk(host);
    if (!gbk) {
      closedir(dir);
      out.error = "name has no GBK form: " + hostFolder + "/" + host;
      return false;
    }
    children.push_back({*gbk, host});
  }
  closedir(dir);
  // Sorting by GBK bytes makes the entry order independent of the order readdir returns names in.
  std::sort(children.begin(), children.end(),
            [](const Child& a, const Child& b) { return a.gbk < b.gbk; });

  for (const Child& c : children) {
    const std::string hostPath = hostFolder + "/" + c.hostName;
    struct stat st;
    // lstat, not stat, so a symbolic link is seen as a link and refused below instead of being
    // packed as its target.
    if (lstat(hostPath.c_str(), &st) != 0) {
      out.error = "cannot stat " + hostPath;
      return false;
    }
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) {
      out.error = "not a plain file or folder (links are not packed): " + hostPath;
      return false;
    }
    const std::string slash = S_ISDIR(st.st_mode) ? "/" : "";
    const std::string name = prefix + c.gbk + slash;
    const std::string utf8Name = utf8Prefix + c.hostName + slash;
    out.entries.push_back(EntryFor(name, utf8Name, hostPath, st));
    if (S_ISDIR(st.st_mode) && !ListInto(hostPath, name, utf8Name, out)) return false;
  }
  return true;
}

}  // namespace

FolderListing ListAppFolder(const std::string& folder, const std::string& topName) {
  FolderListing out;
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    out.error = "not a folder: " + folder;
    return out;
  }
  const std::optional<std::string> top = Utf8ToGbk(topName);
  if (!top || top->empty()) {
    out.error = "top folder name has no GBK form: " + topName;
    return out;
  }
  // The top folder is checked with stat, so a link naming it is followed; its entry gets no host
  // path and size 0 because EntryFor sees a folder.
  out.entries.push_back(EntryFor(*top + "/", topName + "/", folder, st));
  ListInto(folder, *top + "/", topName + "/", out);
  return out;
}
