#!/usr/bin/env bash
# Waits while a program of the Wine prefix $WINEPREFIX, other than Wine's own
# services, shows a window on $DISPLAY; returns when the last one has closed.
# The session's wineserver stays up after the programs it served have ended,
# so waiting for the server would never return: the windows are what a
# person sees.
#   wait-for-windows.sh [POLL_SECONDS]
set -euo pipefail
poll=${1:-1}

# Programs of this prefix, by their Windows command line: not wineserver and
# not the services that Wine starts from its system folder.
prefix_programs() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    # A process may end between the listing and the reading: skip it quietly.
    { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qiE '^(/[^ ]*/)?wineserver|^c:\\windows\\' && continue
    echo "$pid"
  done
}

has_windows() {
  local pid
  for pid in $(prefix_programs); do
    [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] && return 0
  done
  return 1
}

while has_windows; do sleep "$poll"; done
