/*
 * Saves a shell link file through COM. The name gets ".lnk" when its last component has no dot and
 * is checked against the byte limit. A ShellLink object, created with ole32 loaded from the system
 * folder, is then filled with the target, the show command and any extras, and saved through its
 * IPersistFile interface.
 */
#include "install/shortcut.h"

#include <windows.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "install/ansi_text.h"
#include "install/gbk_text.h"
#include "install/system_library.h"

using Microsoft::WRL::ComPtr;

namespace {
// CLSID_ShellLink; spelled out so the library needs no uuid import library.
constexpr CLSID kShellLinkClass = {0x00021401, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
}  // namespace

std::string ShortcutFileName(const std::string& name) {
  // Example: "C:\a.b\app" has no dot after the last backslash and becomes "C:\a.b\app.lnk";
  // "app.url" stays as it is.
  if (name.find('.', gbk::LastComponentStart(name)) != std::string::npos) return name;
  return name + ".lnk";
}

bool CreateShortcut(const std::string& name, const std::string& target, const ShortcutExtras& extras) {
  const std::string fileName = ShortcutFileName(name);
  if (fileName.size() > kShortcutNameLimit) return false;

  const auto createInstance = SystemFunction<decltype(&CoCreateInstance)>("ole32.dll", "CoCreateInstance");
  if (!createInstance) return false;
  ComPtr<IShellLinkA> link;
  if (FAILED(createInstance(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IShellLinkA),
                            reinterpret_cast<void**>(link.GetAddressOf()))) ||
      !link)
    return false;
  ComPtr<IPersistFile> file;
  if (FAILED(link.As(&file)) || !file) return false;

  link->SetPath(target.c_str());
  link->SetShowCmd(SW_SHOW);
  if (extras.description) link->SetDescription(extras.description->c_str());
  if (extras.arguments) link->SetArguments(extras.arguments->c_str());
  if (extras.workingFolder) link->SetWorkingDirectory(extras.workingFolder->c_str());

  // Save takes a wide path, so the ANSI name is widened first; TRUE makes the saved file the
  // object's current file.
  return SUCCEEDED(file->Save(WideFromAnsi(fileName).c_str(), TRUE));
}
