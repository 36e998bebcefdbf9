#!/usr/bin/env bash
# Runs a command with a virtual display and a warm wineserver on the prefix
# $WINEPREFIX (made with the project's drive layout when missing).
#   with-wine-session.sh COMMAND [ARGS...]
# A display that is already set (DISPLAY) is used as it is.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine-env.sh"

if [ ! -d "$WINEPREFIX/drive_c" ]; then
  "$here/wine-prefix.sh" "$WINEPREFIX" "$(dirname "$WINEPREFIX")/drive-d" "$VARLO_BUILD"
fi

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$here/with-wine-session.sh" "$@"
fi

# Start the server and Wine's own services first, with their output discarded:
# they inherit the standard handles of the first program and would hold a
# reader's pipe open until they end.
/usr/lib/wine/wineserver64 -p >/dev/null 2>&1 </dev/null || true  # already running
"$VARLO_WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
# The desktop process too: the first program with a window would start it otherwise.
"$VARLO_WINE" explorer.exe /desktop >/dev/null 2>&1 </dev/null &
sleep 0.5
status=0
"$@" || status=$?
/usr/bin/wineserver -k >/dev/null 2>&1 || true
exit $status
