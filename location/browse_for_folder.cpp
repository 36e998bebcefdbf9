#include "location/browse_for_folder.h"

#include <shlobj.h>

#include <cstring>

#include "location/shell32_functions.h"
#include "location/shell_helper.h"
#include "ui/user_texts.h"

namespace {

constexpr std::size_t kPathBufferLength = 512;

}  // namespace

std::string& BrowseInitialPath() {
  static std::string path;
  return path;
}

void ReleaseBrowseInitialPath() { std::string().swap(BrowseInitialPath()); }

int CALLBACK BrowseCallback(HWND dialog, UINT message, LPARAM, LPARAM) {
  const std::string& path = BrowseInitialPath();
  if (message == BFFM_INITIALIZED && !path.empty())
    SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
  return 1;
}

BrowseOptions ResolveBrowseOptions(const std::optional<std::string>& title, std::optional<bool> includeFiles,
                                   std::optional<bool> showEditBox, std::optional<bool> newDialogStyle) {
  // Nothing else is added: the computer or network node can be chosen too,
  // and then the result is empty.
  UINT flags = 0;
  if (includeFiles.value_or(false)) flags |= BIF_BROWSEINCLUDEFILES;
  if (showEditBox.value_or(false)) flags |= BIF_EDITBOX;
  if (newDialogStyle.value_or(true)) flags |= BIF_NEWDIALOGSTYLE;
  return {title.value_or(texts::kBrowseDefaultTitle), flags};
}

std::string TrimChooserPath(const char* buffer) {
  const std::size_t length = std::strlen(buffer);
  const auto ideographicSpaceAt = [buffer](std::size_t i) {
    return static_cast<unsigned char>(buffer[i]) == 0xA1 && static_cast<unsigned char>(buffer[i + 1]) == 0xA1;
  };
  std::size_t begin = 0, end = length;
  for (;;) {
    if (begin < end && buffer[begin] == ' ')
      ++begin;
    else if (begin + 2 <= end && ideographicSpaceAt(begin))
      begin += 2;
    else
      break;
  }
  // In GBK the last byte is either ASCII or a trail byte, so text ending in
  // A1 A1 ends in an ideographic space, never in half of another character.
  for (;;) {
    if (end > begin && buffer[end - 1] == ' ')
      --end;
    else if (end >= begin + 2 && ideographicSpaceAt(end - 2))
      end -= 2;
    else
      break;
  }
  return std::string(buffer + begin, end - begin);
}

std::string ChooseFolder(const Shell32Functions& shell, const BrowseOptions& options,
                         const std::string& initialPath) {
  // Spaces only: a buffer the shell wrote nothing into trims to "".
  std::string buffer(kPathBufferLength, ' ');
  BrowseInitialPath() = initialPath;
  if (!shell.SHBrowseForFolderA || !shell.SHGetPathFromIDListA) return {};
  BROWSEINFOA info{};
  info.lpszTitle = options.title.c_str();
  info.ulFlags = options.flags;
  info.lpfn = BrowseCallback;
  const ItemIdList chosen(shell, shell.SHBrowseForFolderA(&info));
  if (chosen) shell.SHGetPathFromIDListA(chosen.get(), &buffer[0]);
  return TrimChooserPath(buffer.c_str());
}

std::string ShellHelper::BrowseForFolderEx(std::optional<std::string> title, std::optional<bool> includeFiles,
                                           const std::string& initialPath, std::optional<bool> showEditBox,
                                           std::optional<bool> newDialogStyle) {
  return ChooseFolder(Shell32(), ResolveBrowseOptions(title, includeFiles, showEditBox, newDialogStyle),
                      initialPath);
}
