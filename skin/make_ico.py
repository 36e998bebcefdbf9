#!/usr/bin/env python3
"""Build a single-image 32x32, 32-bpp DIB icon from raw RGBA pixels.

Usage: make_ico.py PIXELS.rgba OUT.ico

PIXELS.rgba holds 32*32 pixels, 4 bytes each (R, G, B, A), top row first,
as written by `convert picture.png -depth 8 rgba:PIXELS.rgba`.

Layout written:
  ICONDIR        6 bytes  (reserved 0, type 1, count 1)
  ICONDIRENTRY  16 bytes  (32x32, 1 plane, 32 bpp, size 4264, offset 22)
  BITMAPINFOHEADER 40 bytes (height 64: colour rows + mask rows)
  colour rows  4096 bytes (BGRA, bottom row first)
  AND mask      128 bytes (1 bit per pixel, 4 bytes per row, bottom row
                           first, bit set where the pixel is transparent)
Total 4286 bytes.
"""
import struct
import sys

SIZE = 32


def build(rgba):
    if len(rgba) != SIZE * SIZE * 4:
        raise ValueError("expected %d bytes of RGBA, got %d" % (SIZE * SIZE * 4, len(rgba)))
    rows = [rgba[y * SIZE * 4:(y + 1) * SIZE * 4] for y in range(SIZE)]

    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # DIB rows go bottom-up
        bits = 0
        for x in range(SIZE):
            r, g, b, a = row[x * 4:x * 4 + 4]
            if a == 0:
                r = g = b = 0
                bits |= 1 << (SIZE - 1 - x)  # leftmost pixel is the high bit
            colour += bytes((b, g, r, a))
        mask += struct.pack(">I", bits)  # 32 pixels = one 4-byte row, MSB first

    header = struct.pack("<IiiHHIIiiII",
                         40,           # biSize
                         SIZE,         # biWidth
                         SIZE * 2,     # biHeight: XOR image + AND mask
                         1,            # biPlanes
                         32,           # biBitCount
                         0,            # biCompression = BI_RGB
                         len(colour) + len(mask),  # biSizeImage
                         0, 0,         # resolution
                         0, 0)         # colours used / important
    image = header + bytes(colour) + bytes(mask)

    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII",
                        SIZE, SIZE,    # width, height
                        0, 0,          # colour count, reserved
                        1, 32,         # planes, bit count
                        len(image),    # bytes in resource
                        6 + 16)        # offset of the image
    data = icondir + entry + image

    assert len(header) == 40
    assert len(colour) == 4096 and len(mask) == 128
    assert len(image) == 4264
    assert len(data) == 4286
    return data


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as f:
        rgba = f.read()
    data = build(rgba)
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
