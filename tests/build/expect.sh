#!/usr/bin/env bash
# expect.sh CODE LINE COMMAND...: passes when COMMAND exits with CODE and
# prints a line matching the extended regular expression LINE.
set -uo pipefail
code=$1 line=$2
shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" != "$code" ]; then
  echo "expect: exit code $status, wanted $code" >&2
  exit 1
fi
if ! printf '%s\n' "$output" | grep -Eq -- "$line"; then
  echo "expect: no line matches: $line" >&2
  exit 1
fi
