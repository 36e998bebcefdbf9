#!/usr/bin/env bash
# Regenerates the reference data of the pixel tests from what the wizard shows
# under Wine on this machine, and copies it into the source tree:
#   tests/ui/pages.ref     (ui_window_test: each page of the window)
#   tests/e2e/screens.ref  (e2e_wizard: the screenshots of the end-to-end walk)
# Beside each recording, build/.../*.ref.PAGE.bmp shows what was measured:
# look at them, then commit the references saying why the pages changed.
#   bash tests/support/record-references.sh
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$top"
source scripts/wine-env.sh
cmake --build "$VARLO_BUILD" -j2 >/dev/null
VARLO_RECORD_REFERENCES=1 bash scripts/with-wine-session.sh \
  ctest --test-dir "$VARLO_BUILD" -R '^(ui_window_test|e2e_wizard)$' --output-on-failure
for reference in tests/ui/pages.ref tests/e2e/screens.ref; do
  recorded="$VARLO_BUILD/$reference.recorded"
  [ -f "$recorded" ] || { echo "record-references: $recorded was not written" >&2; exit 1; }
  cp "$recorded" "$reference"
  echo "record-references: $reference"
done
cmake "$VARLO_BUILD" >/dev/null  # copies the new references into the build tree
