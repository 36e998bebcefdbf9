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

// The wizard window. The title shows on the taskbar button only.
inline constexpr char kWindowTitle[] = "Varlo软件-Varlo房产中介系统";
inline constexpr char kWelcomeHeading[] = "欢迎使用“Varlo软件”安装向导";
inline constexpr char kWelcomeText[] =
    "向导将引导你完成“Varlo房产中介系统网络版”的安装进程\r\n\r\n"
    "建议您在安装本程序之前退出其它所有运行中的程序。\r\n\r\n";
inline constexpr char kLocationHeading[] = "选择安装路径";
inline constexpr char kLocationPrompt[] = "选择“安装路径”";
inline constexpr char kValidPathHint[] = "必须输入有效路径";
inline constexpr char kFreeSpaceCaption[] = "可用空间：";
inline constexpr char kTotalSpaceCaption[] = "总 空 间：";

// The credit on the installing page, two lines. A vendor replaces them with
// the build options VARLO_CREDIT_NAME and VARLO_CREDIT_CONTACT (ui/credit_text.h);
// the contact line stays a placeholder until the vendor gives a number.
inline constexpr char kCreditNameDefault[] = "Varlo软件";
inline constexpr char kCreditContactDefault[] = "电话：待填写";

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
inline constexpr char kGridRegistrationFailed[] = "安装表格组件失败！";

// Folder chooser.
inline constexpr char kBrowseClickTitle[] = "请选择目录";
inline constexpr char kBrowseDefaultTitle[] = "请选择一个文件夹";

}  // namespace texts
