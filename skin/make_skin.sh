#!/usr/bin/env bash
# Recreates every skin asset of the setup wizard in this folder:
#   eleven JPEG pictures (window face and button states), wizard.ico,
#   licence.txt (GBK, from licence.utf8.txt).
# Run from anywhere:  bash skin/make_skin.sh
# Needs: ImageMagick 6 (/usr/bin/convert, /usr/bin/identify), fontconfig,
# fonts-wqy-zenhei, fonts-dejavu-core, iconv, python3 (standard library only).
# The build embeds the committed outputs; it never runs this script.
set -euo pipefail

SKIN=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$SKIN"

# ImageMagick by full path only: another `convert` may come first on PATH.
pick_tool() {
    local t
    for t in "$@"; do
        if [[ -x $t ]] && "$t" -version 2>/dev/null | grep -q 'ImageMagick'; then
            echo "$t"; return 0
        fi
    done
    return 1
}
IM=$(pick_tool /usr/bin/convert-im6.q16 /usr/bin/convert) \
    || { echo "make_skin: ImageMagick convert not found in /usr/bin" >&2; exit 1; }
IDENTIFY=$(pick_tool /usr/bin/identify-im6.q16 /usr/bin/identify) \
    || { echo "make_skin: ImageMagick identify not found in /usr/bin" >&2; exit 1; }

font_file() {  # font_file PATTERN -> first matching font file
    fc-list "$1" file | sed -n 's/: *$//p' | sort | head -n 1
}
CJK_FONT=$(font_file ':family=WenQuanYi Zen Hei')
LATIN_BOLD=$(font_file ':family=DejaVu Sans:style=Bold')
LATIN=$(font_file ':family=DejaVu Sans:style=Book')
[[ -n $CJK_FONT ]] || { echo "make_skin: font WenQuanYi Zen Hei not installed" >&2; exit 1; }
[[ -n $LATIN_BOLD ]] || LATIN_BOLD=$CJK_FONT
[[ -n $LATIN ]] || LATIN=$CJK_FONT

export MAGICK_THREAD_LIMIT=1   # same pixels on every run
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Baseline JFIF, 24-bit colour, no metadata beyond the JFIF header.
JPEG_OUT=(-alpha off -colorspace sRGB -type TrueColor -strip
          -interlace none -sampling-factor 1x1 -quality 95)
# Intermediate and committed PNGs: no time stamps.
PNG_OUT=(-strip -define png:exclude-chunks=date,time)

# ---------------------------------------------------------------- buttons
# caption TEXT POINTSIZE KERNING OUT.png: white text on transparent ground,
# trimmed to its ink so that gravity-centre places the ink itself centrally.
caption() {
    "$IM" -background none -fill white -font "$CJK_FONT" -pointsize "$2" \
        -kerning "$3" label:"$1" -trim +repage "${PNG_OUT[@]}" "$4"
}

# button OUT.jpg WxH FIELD LAYER.png: FIELD is an ImageMagick image description
# (xc:colour or gradient:...), the layer is centred on it.
button() {
    "$IM" -size "$2" $3 "$4" -gravity center -compose over -composite \
        "${JPEG_OUT[@]}" "$1"
}
flat()     { echo "xc:rgb($1)"; }
# left-to-right shading
shade_lr() { echo "-define gradient:direction=east gradient:rgb($1)-rgb($2)"; }

caption '立即打开' 30 2 "$TMP/finish.png"
caption '下一步'   16 1 "$TMP/next.png"
caption '安装'     16 14 "$TMP/install.png"
caption '浏览'     12 1 "$TMP/browse.png"

# Close cross: two thin anti-aliased strokes through the centre of 24x24.
# Drawn at four times the size and reduced, so both diagonals come out alike.
"$IM" -size 96x96 xc:none -stroke white -strokewidth 5 -fill none \
    -draw 'line 29.5,29.5 65.5,65.5' -draw 'line 65.5,29.5 29.5,65.5' \
    -filter Box -resize 24x24 "${PNG_OUT[@]}" "$TMP/cross.png"

button finish-normal.jpg  250x70 "$(shade_lr 82,51,171 98,61,190)"  "$TMP/finish.png"
button finish-hover.jpg   250x70 "$(flat 114,81,209)"               "$TMP/finish.png"
button next-normal.jpg    110x40 "$(flat 43,125,237)"               "$TMP/next.png"
button next-hover.jpg     110x40 "$(flat 0,174,255)"                "$TMP/next.png"
button install-normal.jpg 110x40 "$(shade_lr 42,124,236 47,141,239)" "$TMP/install.png"
button install-hover.jpg  110x40 "$(flat 0,174,255)"                "$TMP/install.png"
button browse-normal.jpg  50x22  "$(flat 128,224,0)"                "$TMP/browse.png"
button browse-hover.jpg   50x22  "$(flat 155,252,25)"               "$TMP/browse.png"
button close-normal.jpg   24x24  "$(flat 0,78,100)"                 "$TMP/cross.png"
button close-hover.jpg    24x24  "$(flat 32,100,119)"               "$TMP/cross.png"

# ------------------------------------------------------------- background
FIELD='rgb(17,68,82)'
WATERMARK='rgb(27,79,94)'   # only a shade lighter than the field

# Watermark: rows of small "Varlo" on a large transparent sheet, every other
# row shifted by half a step, then turned 28 degrees clockwise so the rows
# run down from the upper left to the lower right, and cut to 500x350.
row=$(printf 'Varlo%*s' 10 '')
row=$(printf '%s' "$row$row$row$row$row$row$row$row$row$row$row$row$row$row$row$row")
wm_args=()
for ((i = 0; i < 30; i++)); do
    x=$(( (i % 2) * 40 ))
    y=$(( 20 + i * 34 ))
    wm_args+=(-annotate "+$x+$y" "$row")
done
"$IM" -size 1000x1000 xc:none -font "$LATIN" -pointsize 11 -fill "$WATERMARK" \
    "${wm_args[@]}" -background none -rotate 28 \
    -gravity center -crop 500x350+0+0 +repage "${PNG_OUT[@]}" "$TMP/watermark.png"

# Logo word: drawn at four times the size, coloured with a gold to
# yellow-green shading, reduced to 88 pixels wide (x 16..104).
"$IM" -background none -fill white -font "$LATIN_BOLD" -pointsize 128 \
    label:'Varlo' -trim +repage "${PNG_OUT[@]}" "$TMP/logo-mask.png"
read -r LW LH < <("$IDENTIFY" -format '%w %h\n' "$TMP/logo-mask.png")
"$IM" -size "${LW}x${LH}" -define gradient:direction=east \
    gradient:'rgb(230,190,40)-rgb(170,210,40)' \
    "$TMP/logo-mask.png" -compose CopyOpacity -composite \
    -filter Box -resize 88x "${PNG_OUT[@]}" "$TMP/logo.png"
read -r LW LH < <("$IDENTIFY" -format '%w %h\n' "$TMP/logo.png")
LOGO_TOP=36

# Small lettering under the right end of the logo word, right edge at x 104.
"$IM" -background none -fill 'rgb(200,214,150)' -font "$LATIN_BOLD" -pointsize 7 \
    -kerning 1 label:'SOFTWARE' -trim +repage "${PNG_OUT[@]}" "$TMP/tagline.png"
read -r TW TH < <("$IDENTIFY" -format '%w %h\n' "$TMP/tagline.png")
TAG_X=$(( 104 - TW ))
TAG_Y=$(( LOGO_TOP + LH + 3 ))

# Title: large white characters from x 112 to about 270, centred in rows 36..72.
"$IM" -background none -fill white -font "$CJK_FONT" -pointsize 36 -kerning 5 \
    label:'安装向导' -trim +repage "${PNG_OUT[@]}" "$TMP/title.png"
read -r CW CH < <("$IDENTIFY" -format '%w %h\n' "$TMP/title.png")
TITLE_Y=$(( 54 - CH / 2 ))

"$IM" -size 500x350 "xc:$FIELD" \
    "$TMP/watermark.png" -compose over -composite \
    "$TMP/logo.png"    -geometry "+16+$LOGO_TOP"      -composite \
    "$TMP/tagline.png" -geometry "+$TAG_X+$TAG_Y"     -composite \
    "$TMP/title.png"   -geometry "+112+$TITLE_Y"      -composite \
    "${JPEG_OUT[@]}" background.jpg

echo "make_skin: placed (first..last pixel) logo x 16..$((15 + LW)) y $LOGO_TOP..$((LOGO_TOP + LH - 1)), tagline x $TAG_X..103 y $TAG_Y..$((TAG_Y + TH - 1)), title x 112..$((111 + CW)) y $TITLE_Y..$((TITLE_Y + CH - 1))"

# ------------------------------------------------------------------- icon
# A house on a transparent ground, drawn at 128x128 and reduced by plain
# 4x4 averaging, so pixels away from the house keep alpha 0.
"$IM" -size 128x128 xc:none -strokewidth 4 -stroke 'rgb(120,58,22)' \
    -fill 'rgb(176,74,38)'  -draw 'rectangle 86,14 102,52' \
    -stroke 'rgb(150,112,64)' \
    -fill 'rgb(250,238,204)' -draw 'rectangle 22,58 106,118' \
    -stroke 'rgb(120,58,22)' \
    -fill 'rgb(212,104,40)'  -draw 'polygon 6,66 64,10 122,66' \
    -stroke 'rgb(235,235,240)' -strokewidth 3 \
    -fill 'rgb(60,140,225)'  -draw 'rectangle 55,34 73,52' \
    -stroke 'rgb(235,235,240)' -strokewidth 2 -draw 'line 64,34 64,52' -draw 'line 55,43 73,43' \
    -stroke 'rgb(150,70,20)' -strokewidth 3 \
    -fill 'rgb(244,146,38)'  -draw 'rectangle 52,80 76,118' \
    -fill 'rgb(120,58,22)' -stroke none -draw 'circle 70,100 72,100' \
    -filter Box -resize 32x32 "${PNG_OUT[@]}" wizard-32.png
"$IM" wizard-32.png -depth 8 "rgba:$TMP/wizard.rgba"
python3 "$SKIN/make_ico.py" "$TMP/wizard.rgba" wizard.ico

# ---------------------------------------------------------------- licence
iconv -f UTF-8 -t GBK licence.utf8.txt > "$TMP/licence.gbk"
python3 "$SKIN/make_licence.py" licence.utf8.txt "$TMP/licence.gbk" licence.txt

# ----------------------------------------------------------------- checks
bash "$SKIN/check_skin.sh"
