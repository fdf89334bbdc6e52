#!/usr/bin/env python3
"""Draws the game's desktop icon (the launcher and window-list picture) at the sizes the
hicolor icon theme uses, as PNGs under packaging/icons/.

  tools/make_icon.py [--out packaging/icons]

The picture matches the main menu: a blue rounded square with a night-blue sky, a road with a
yellow centre dash along the bottom and a white steering wheel above it. The geometry is given
for a 256-pixel icon and scaled, so every size is drawn sharp instead of shrunk from the big one.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import png_tool  # noqa: E402
from make_ui_art import capsule, disc, draw, ring, rounded_box  # noqa: E402

SIZES = (256, 128, 64, 48, 32)


def icon(size):
    s = size / 256.0

    def box(x0, y0, x1, y1, r):
        return rounded_box(x0 * s, y0 * s, x1 * s, y1 * s, r * s)

    def cap(ax, ay, bx, by, r):
        return capsule(ax * s, ay * s, bx * s, by * s, r * s)

    outline = (0.05, 0.11, 0.30, 1)
    sky_top, sky_low = (0.09, 0.20, 0.47, 1), (0.22, 0.40, 0.72, 1)
    road, dash, kerb = (0.12, 0.13, 0.20, 1), (1.0, 0.78, 0.20, 1), (0.75, 0.77, 0.82, 1)
    wheel = (1, 1, 1, 1)
    tile = box(8, 8, 248, 248, 48)

    def inside_tile(shape):
        return lambda x, y: tile(x, y) and shape(x, y)

    layers = [
        (box(4, 4, 252, 252, 52), outline, "paint"),
        (tile, sky_top, "paint"),
        (inside_tile(lambda x, y: y >= 150 * s), sky_low, "paint"),
        (inside_tile(lambda x, y: y >= 188 * s), kerb, "paint"),
        (inside_tile(lambda x, y: y >= 194 * s), road, "paint"),
    ]
    for x in (20, 84, 148, 212):  # the centre dashes
        layers.append((cap(x, 221, x + 26, 221, 5), dash, "paint"))
    cx, cy = 128 * s, 104 * s
    layers += [
        (ring(cx, cy, 72 * s, 56 * s), wheel, "paint"),           # rim
        (disc(cx, cy, 22 * s), wheel, "paint"),                   # hub
        (cap(128, 104, 66, 94, 10), wheel, "paint"),              # left spoke
        (cap(128, 104, 190, 94, 10), wheel, "paint"),             # right spoke
        (cap(128, 104, 128, 166, 11), wheel, "paint"),            # lower spoke
        (disc(cx, cy, 9 * s), sky_top, "paint"),                  # the hub's centre
    ]
    return draw(size, size, layers)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.join(os.path.dirname(HERE), "packaging", "icons"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for size in SIZES:
        path = os.path.join(args.out, f"zentaro-{size}.png")
        png_tool.write_png(path, size, size, 4, icon(size))
        print(os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
