#pragma once

// The texts the user sees, and the product's names on disk, in one place.
// GBK bytes (sources are UTF-8, compiled with -fexec-charset=GBK).
namespace texts {

// The installed product. The folder and the program are what the shortcut
// and the Finish button open; the archive must hold them by these names.
inline constexpr char kProposedFolder[] = "\\Varlo软件";
inline constexpr char kApplicationFolder[] = "Varlo房产中介系统网络版";
inline constexpr char kApplicationPath[] = "Varlo房产中介系统网络版\\Varlo房产中介系统.exe";
inline constexpr char kArchiveTopFolder[] = "Varlo房产中介系统网络版/";
inline constexpr char kArchiveProgramEntry[] = "Varlo房产中介系统网络版/Varlo房产中介系统.exe";
inline constexpr char kShortcutName[] = "Varlo房产中介系统";

// Message-box captions.
inline constexpr char kInfoCaption[] = "信息：";  // also the default caption
inline constexpr char kHintCaption[] = "提示";
inline constexpr char kErrorCaption[] = "错误";

// Start-up.
inline constexpr char kStartupFailure[] = "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n";

// Page flow.
inline constexpr char kNotAdministrator[] =
    "当前操作系统用户没有管理员权限！\r\nWIN7/WIN10用户关闭本窗口后\r\n可在文件上右键点‘以管理员身份运行’";
inline constexpr char kNoPath[] = "请先选择安装地址";
inline constexpr char kConfirmExit[] = "您确定要退出安装?";

// Installation.
inline constexpr char kArchiveWriteFailed[] = "安装失败。无写入文件权限！";
inline constexpr char kExtractionFailed[] = "安装失败。解压文件出错！";
inline constexpr char kGridWriteFailed[] = "写出文件错误！";
inline constexpr char kGridRegistrationFailed[] = "安装表格组件失败！";

// Folder chooser.
inline constexpr char kBrowseClickTitle[] = "请选择目录";
inline constexpr char kBrowseDefaultTitle[] = "请选择一个文件夹";

}  // namespace texts
