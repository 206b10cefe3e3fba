#!/usr/bin/env python3
"""Pixel counts of a screenshot region, for the whole-program tests.

    pixels.py count  PNG X Y W H RMIN RMAX GMIN GMAX BMIN BMAX
    pixels.py extent PNG X Y W H RMIN RMAX GMIN GMAX BMIN BMAX
    pixels.py offhue PNG red|grey [TOL]
    pixels.py contrast PNG X Y W H

offhue prints "off lit" for the whole screenshot: lit counts the pixels
that are not black, off those of them that are not pure red (red) or
not grey (grey), a channel allowed to stray by TOL (0), as the packing
at 15 and 16 bits makes it.  contrast prints, times 100, the contrast ratio
(relative luminance, the usual accessibility rule) of a text region: its
ground is the region's most common colour, its ink the colour covering at
least 2 % of the region that stands farthest from the ground.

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


def luminance(c):
    """Relative luminance of (r, g, b), 0..255."""
    out = 0.0
    for weight, v in zip((0.2126, 0.7152, 0.0722), c):
        v /= 255.0
        v = v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
        out += weight * v
    return out


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def colours(rgb):
    """{(r, g, b): count} of a pixel run."""
    counts = {}
    for i in range(0, len(rgb), 3):
        c = (rgb[i], rgb[i + 1], rgb[i + 2])
        counts[c] = counts.get(c, 0) + 1
    return counts


def main(argv):
    what, png = argv[1], argv[2]
    if what == "offhue":
        _, _, rgb = region(png, 0, 0, 100000, 100000)
        off = lit = 0
        tol = int(argv[4]) if len(argv) > 4 else 0
        for c, n in colours(rgb).items():
            if c == (0, 0, 0):
                continue
            lit += n
            if (max(c[1], c[2]) > tol if argv[3] == "red" else max(c) - min(c) > tol):
                off += n
        print(off, lit)
        return 0
    x, y, w, h = (int(v) for v in argv[3:7])
    bounds = [int(v) for v in argv[7:13]]
    width, height, rgb = region(png, x, y, w, h)
    if what == "contrast":
        counts = colours(rgb)
        ground = max(counts, key=counts.get)
        least = 0.02 * sum(counts.values())
        inks = [c for c, n in counts.items() if n >= least and c != ground]
        print(int(100 * max((ratio(c, ground) for c in inks), default=1.0)))
        return 0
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
