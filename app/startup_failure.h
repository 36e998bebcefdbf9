#pragma once

// The box shown when the wizard window cannot be created.
constexpr const char kStartupFailureText[] = "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n";
constexpr const char kStartupFailureCaption[] = "错误";
