#!/usr/bin/env bash
# Checks that a program imports only DLLs that every Windows system has, so
# the single file is all a user needs.
#   check-imports.sh EXE...
set -euo pipefail
allowed='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|msvcrt|comctl32|comdlg32|shlwapi|version)\.dll$'
status=0
for exe in "$@"; do
  dlls=$(objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  bad=$(printf '%s\n' "$dlls" | grep -v -E "$allowed" || true)
  if [ -n "$bad" ]; then
    echo "$exe imports non-system DLLs: $bad"
    status=1
  else
    echo "$exe imports only system DLLs: $(echo $dlls)"
  fi
done
exit $status
