#!/usr/bin/env bash
# Start-up benchmark: time from process start to the window being shown, for
# the wizard and for a program that only opens a window, under the same Wine.
# Prints figures. Builds the helpers (VARLO_BENCH) and the wizard first.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine-env.sh"
runs=${1:-15}
bash "$here/configure.sh" "$VARLO_RUN_ARCH" "$VARLO_BUILD" -DVARLO_BENCH=ON
cmake --build "$VARLO_BUILD" -j"$(nproc)" --target VarloSetup minimal_window window_timer >/dev/null
win() { local rel=${1#"$VARLO_BUILD"}; echo "B:${rel//\//\\}"; }
"$here/with-wine-session.sh" bash -c "
  '$VARLO_WINE' '$(win "$VARLO_BUILD/tools/startup/window_timer.exe")' $runs 'minimal window' '$(win "$VARLO_BUILD/tools/startup/minimal_window.exe")'
  '$VARLO_WINE' '$(win "$VARLO_BUILD/tools/startup/window_timer.exe")' $runs 'Varlo软件-Varlo房产中介系统' '$(win "$VARLO_BUILD/VarloSetup.exe")'
" 2>&1 | grep -a -v "could not open working directory" | iconv -f GBK -t UTF-8 -c
