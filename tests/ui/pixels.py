#!/usr/bin/env python3
"""Pixel counts of a screenshot region, for the whole-program tests.

    pixels.py count  PNG X Y W H RMIN RMAX GMIN GMAX BMIN BMAX
    pixels.py extent PNG X Y W H RMIN RMAX GMIN GMAX BMIN BMAX

count prints how many pixels of the region have every channel (0..255)
within its bounds; extent prints "left right", the absolute x of the
first and last column holding such a pixel, or "none".  ImageMagick cuts
the region out as raw RGB; the pixels are then tested a whole channel at
a time (a byte table per channel, the three masks ANDed as integers),
which keeps a full 1280 x 1024 screen to a fraction of a second.
"""

import subprocess
import sys


def region(png, x, y, w, h):
    """(width, height, rgb bytes) of the region as ImageMagick cuts it."""
    out = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-depth", "8", "ppm:-"], stdout=subprocess.PIPE, check=True).stdout
    # P6, width, height, maxval (comments from "#" to the line's end
    # between them), one whitespace byte, then the pixels.
    fields, at = [], 0
    while len(fields) < 4:
        while out[at:at + 1].isspace():
            at += 1
        if out[at:at + 1] == b"#":
            at = out.index(b"\n", at)
            continue
        start = at
        while not out[at:at + 1].isspace():
            at += 1
        fields.append(out[start:at])
    width, height = int(fields[1]), int(fields[2])
    return width, height, out[at + 1:at + 1 + 3 * width * height]


def mask(rgb, bounds):
    """One byte per pixel, 1 where all three channels lie within bounds."""
    n = len(rgb) // 3
    result = (1 << (8 * n)) - 1
    for channel in range(3):
        lo, hi = bounds[2 * channel], bounds[2 * channel + 1]
        table = bytes(1 if lo <= v <= hi else 0 for v in range(256))
        result &= int.from_bytes(rgb[channel::3].translate(table), "little")
    result &= int.from_bytes(b"\x01" * n, "little")
    return result.to_bytes(n, "little")


def main(argv):
    what, png = argv[1], argv[2]
    x, y, w, h = (int(v) for v in argv[3:7])
    bounds = [int(v) for v in argv[7:13]]
    width, height, rgb = region(png, x, y, w, h)
    pixels = mask(rgb, bounds)
    if what == "count":
        print(pixels.count(1))
        return 0
    columns = 0
    for row in range(height):
        columns |= int.from_bytes(pixels[row * width:(row + 1) * width], "little")
    found = columns.to_bytes(width, "little")
    if 1 not in found:
        print("none")
    else:
        print(x + found.index(1), x + found.rindex(1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
