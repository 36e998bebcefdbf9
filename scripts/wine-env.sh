# Sourced by every script that runs a program under Wine.
#
# VARLO_RUN_ARCH: i686 where this machine's kernel executes 32-bit programs
# (32-bit Wine runs the product itself), else x86_64 (64-bit Wine runs the
# 64-bit build of the same sources).
# VARLO_BUILD: the build folder of that architecture.
varlo_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${VARLO_RUN_ARCH:-}" ]; then
  if /usr/lib/wine/wine --version >/dev/null 2>&1; then VARLO_RUN_ARCH=i686; else VARLO_RUN_ARCH=x86_64; fi
fi
export VARLO_RUN_ARCH
if [ "$VARLO_RUN_ARCH" = i686 ]; then
  : "${VARLO_BUILD:=$varlo_top/build}"
  export WINEARCH=win32 VARLO_WINE=/usr/lib/wine/wine
else
  : "${VARLO_BUILD:=$varlo_top/build/win64}"
  export WINEARCH=win64 VARLO_WINE=/usr/lib/wine/wine64
fi
export VARLO_BUILD
export WINEPREFIX="${WINEPREFIX:-$VARLO_BUILD/wine/prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer prompts: the wizard needs neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=}"
# The ANSI code page follows the locale: zh_CN gives 936 (GBK).
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
wine() { "$VARLO_WINE" "$@"; }
