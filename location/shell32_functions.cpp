/*
 * Resolves the shell32 entry points into one Shell32Functions table, built on the first Shell32()
 * call and shared afterwards. A name that does not resolve stays null, and callers check for that.
 * ItemIdList frees a list with the table's ILFree, or with CoTaskMemFree when ILFree is null.
 */
#include "location/shell32_functions.h"

#include "install/system_library.h"

namespace {

template <typename Function>
void Resolve(const char* name, Function& function) {
  function = SystemFunction<Function>("shell32.dll", name);
}

Shell32Functions ResolveShell32() {
  Shell32Functions f;
  Resolve("SHBrowseForFolderA", f.SHBrowseForFolderA);
  Resolve("SHGetPathFromIDListA", f.SHGetPathFromIDListA);
  Resolve("ILCreateFromPathA", f.ILCreateFromPathA);
  Resolve("SHOpenFolderAndSelectItems", f.SHOpenFolderAndSelectItems);
  Resolve("ILFree", f.ILFree);
  return f;
}

}  // namespace

const Shell32Functions& Shell32() {
  // A function-local static, so resolution runs once even when several threads call Shell32().
  static const Shell32Functions functions = ResolveShell32();
  return functions;
}

ItemIdList::~ItemIdList() {
  // A null list, from a cancelled chooser or a failed creation, frees nothing.
  if (!list_) return;
  if (shell_.ILFree)
    shell_.ILFree(list_);
  else
    CoTaskMemFree(list_);
}
