#!/usr/bin/env bash
# Checks the committed skin assets; exits non-zero on the first mismatch
# found in each group and reports all groups. Called at the end of
# make_skin.sh, and can be run alone:  bash skin/check_skin.sh
set -uo pipefail

SKIN=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$SKIN"

IDENTIFY=
for t in /usr/bin/identify-im6.q16 /usr/bin/identify; do
    if [[ -x $t ]] && "$t" -version 2>/dev/null | grep -q ImageMagick; then IDENTIFY=$t; break; fi
done
[[ -n $IDENTIFY ]] || { echo "check_skin: ImageMagick identify not found in /usr/bin" >&2; exit 1; }

status=0
bad() { echo "check_skin: $*" >&2; status=1; }

declare -A SIZE=(
    [background.jpg]=500x350
    [finish-normal.jpg]=250x70  [finish-hover.jpg]=250x70
    [next-normal.jpg]=110x40    [next-hover.jpg]=110x40
    [install-normal.jpg]=110x40 [install-hover.jpg]=110x40
    [browse-normal.jpg]=50x22   [browse-hover.jpg]=50x22
    [close-normal.jpg]=24x24    [close-hover.jpg]=24x24
)
jpeg_total=0
for f in $(printf '%s\n' "${!SIZE[@]}" | sort); do
    [[ -f $f ]] || { bad "$f missing"; continue; }
    # jpeg:colorspace 2 = three-component RGB (YCbCr) data, i.e. 24-bit
    # colour; identify's %[type] is not used because it judges the pixels
    # (a two-colour button reads as "Palette") rather than the file.
    got=$("$IDENTIFY" -format '%m %wx%h %[interlace] %z %[colorspace] %[channels] %[jpeg:colorspace] %Q' "$f" 2>&1)
    want="JPEG ${SIZE[$f]} None 8 sRGB srgb 2 95"
    [[ $got == "$want" ]] || bad "$f: identify says '$got', expected '$want'"
    jpeg_total=$(( jpeg_total + $(stat -c %s "$f") ))
done

# Marker level: JFIF APP0 first, baseline SOF0 with three 8-bit components,
# no progressive frame, no EXIF or other metadata segments.
python3 - "${!SIZE[@]}" <<'PY' || status=1
import sys
ok = True
for name in sorted(sys.argv[1:]):
    try:
        d = open(name, "rb").read()
    except OSError:
        continue
    def no(msg):
        global ok
        ok = False
        print("check_skin: %s: %s" % (name, msg), file=sys.stderr)
    if d[:4] != b"\xff\xd8\xff\xe0" or d[6:11] != b"JFIF\0":
        no("does not start with a JFIF APP0 segment")
        continue
    i, frames, extra = 2, [], []
    while i + 4 <= len(d) and d[i] == 0xFF:
        m = d[i + 1]
        n = int.from_bytes(d[i + 2:i + 4], "big")
        if 0xC0 <= m <= 0xCF and m not in (0xC4, 0xC8, 0xCC):
            frames.append((m, d[i + 4], d[i + 9]))  # marker, precision, components
        elif 0xE1 <= m <= 0xEF or m == 0xFE:
            extra.append(hex(m))
        if m == 0xDA:
            break
        i += 2 + n
    if frames != [(0xC0, 8, 3)]:
        no("frame %s, expected one baseline SOF0, 8-bit, 3 components" % frames)
    if extra:
        no("metadata segments %s" % extra)
    if not d.endswith(b"\xff\xd9"):
        no("does not end with EOI")
sys.exit(0 if ok else 1)
PY

# Icon: one 32x32 32-bpp DIB image, 4286 bytes, mask consistent with alpha.
python3 - wizard.ico <<'PY' || status=1
import struct, sys
name = sys.argv[1]
d = open(name, "rb").read()
errs = []
if len(d) != 4286:
    errs.append("%d bytes, expected 4286" % len(d))
else:
    if struct.unpack("<HHH", d[:6]) != (0, 1, 1):
        errs.append("ICONDIR %s" % (struct.unpack("<HHH", d[:6]),))
    e = struct.unpack("<BBBBHHII", d[6:22])
    if e != (32, 32, 0, 0, 1, 32, 4264, 22):
        errs.append("ICONDIRENTRY %s" % (e,))
    h = struct.unpack("<IiiHHIIiiII", d[22:62])
    if h[:6] != (40, 32, 64, 1, 32, 0):
        errs.append("BITMAPINFOHEADER %s" % (h,))
    if d[22:30] == b"\x89PNG\r\n\x1a\n":
        errs.append("image is PNG-compressed")
    px, mask = d[62:62 + 4096], d[62 + 4096:]
    alpha = [px[i * 4 + 3] for i in range(1024)]
    for row in range(32):
        bits = int.from_bytes(mask[row * 4:row * 4 + 4], "big")
        for x in range(32):
            if bool(bits >> (31 - x) & 1) != (alpha[row * 32 + x] == 0):
                errs.append("mask bit at row %d col %d disagrees with alpha" % (row, x))
                break
    # Corners are open ground, the middle of the house is solid.
    if any(alpha[i] for i in (0, 31, 32 * 31, 32 * 32 - 1)):
        errs.append("corners are not transparent")
    if alpha[(31 - 24) * 32 + 10] != 255:  # wall, left of the door
        errs.append("house wall is not opaque")
for msg in errs:
    print("check_skin: %s: %s" % (name, msg), file=sys.stderr)
sys.exit(1 if errs else 0)
PY

python3 "$SKIN/make_licence.py" --check licence.txt >/dev/null || status=1

if [[ $status -eq 0 ]]; then
    echo "check_skin: all assets ok (11 JPEGs, $jpeg_total bytes; wizard.ico $(stat -c %s wizard.ico) bytes; licence.txt $(stat -c %s licence.txt) bytes)"
fi
exit $status
