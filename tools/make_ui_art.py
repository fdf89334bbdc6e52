#!/usr/bin/env python3
"""Draws the selection screens' pictures: icons (star, lock, pointing hand, back and switch arrows)
and the menu background, anti-aliased, as PNGs under content/images/ui/.

  tools/make_ui_art.py [--content content]

The shapes are plain geometry (discs, capsules, rounded boxes, polygons), so the art can be
changed here and drawn again instead of being edited by hand. White icons are tinted by the
images that show them; the star is drawn golden because the star rows tint earned stars white
and empty ones black.
"""
import argparse
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import png_tool  # noqa: E402

SS = 4  # samples per pixel along each axis


# --- shapes: functions (x, y) -> inside, in pixel units, y down -------------------------------
def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in, upper_only=False):
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return r_in * r_in <= d <= r_out * r_out and (not upper_only or y <= cy)
    return inside


def capsule(ax, ay, bx, by, r):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
        px, py = ax + dx * t, ay + dy * t
        return (x - px) ** 2 + (y - py) ** 2 <= r * r
    return inside


def rounded_box(x0, y0, x1, y1, r):
    def inside(x, y):
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return x0 <= x <= x1 and y0 <= y <= y1 and qx * qx + qy * qy <= r * r
    return inside


def polygon(points):
    def inside(x, y):
        hit, j = False, len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


# --- rasteriser ------------------------------------------------------------------------------
def draw(width, height, layers):
    """layers: list of (shape, (r, g, b, a) 0..1, mode) painted in order; mode 'paint' or 'erase'.
    Returns RGBA rows."""
    rows = []
    for py in range(height):
        row = bytearray(width * 4)
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x, y = px + (sx + 0.5) / SS, py + (sy + 0.5) / SS
                    r = g = b = a = 0.0  # premultiplied
                    for shape, colour, mode in layers:
                        if not shape(x, y):
                            continue
                        if mode == "erase":
                            r = g = b = a = 0.0
                            continue
                        ca = colour[3]
                        r = colour[0] * ca + r * (1 - ca)
                        g = colour[1] * ca + g * (1 - ca)
                        b = colour[2] * ca + b * (1 - ca)
                        a = ca + a * (1 - ca)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            out = [0, 0, 0, round(a * 255)]
            if a > 0:
                for k in range(3):
                    out[k] = max(0, min(255, round(acc[k] / n / a * 255)))
            row[px * 4:px * 4 + 4] = bytes(out)
        rows.append(row)
    return rows


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(n * 2):
        ang = -math.pi / 2 + i * math.pi / n
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return pts


WHITE = (1, 1, 1, 1)


def star():
    return draw(64, 64, [
        (polygon(star_points(32, 34, 31, 13.5)), (0.78, 0.47, 0.05, 1), "paint"),
        (polygon(star_points(32, 34, 26, 11.3)), (1.0, 0.80, 0.16, 1), "paint"),
        (polygon(star_points(32, 31, 15, 6.5)), (1.0, 0.90, 0.45, 1), "paint"),
    ])


def star_slot():
    """A plain white star: drawn a little larger behind a star, it rims an empty (black) star."""
    return draw(64, 64, [(polygon(star_points(32, 34, 31, 13.5)), WHITE, "paint")])


def lock():
    return draw(96, 96, [
        (ring(48, 44, 22, 13, upper_only=True), WHITE, "paint"),
        (rounded_box(26, 42, 35, 52, 0), WHITE, "paint"),
        (rounded_box(61, 42, 70, 52, 0), WHITE, "paint"),
        (rounded_box(18, 46, 78, 90, 10), WHITE, "paint"),
        (disc(48, 63, 7), WHITE, "erase"),
        (polygon([(45, 64), (51, 64), (53, 79), (43, 79)]), WHITE, "erase"),
    ])


def hand():
    skin, shade, line = (1.0, 0.80, 0.62, 1), (0.93, 0.66, 0.48, 1), (0.22, 0.13, 0.10, 1)
    cuff, cuff_dark = (0.20, 0.55, 0.95, 1), (0.12, 0.35, 0.70, 1)
    o = 4.0  # outline width
    parts = [  # (shape builder, args): drawn grown for the outline, then filled
        (capsule, (60, 16, 60, 66, 11)),        # index finger
        (capsule, (76, 58, 76, 74, 10)),        # middle finger, folded
        (capsule, (90, 64, 90, 78, 9)),         # ring finger, folded
        (capsule, (101, 72, 101, 84, 8)),       # little finger, folded
        (capsule, (44, 90, 32, 72, 10)),        # thumb
        (rounded_box, (40, 60, 104, 114, 18)),  # palm
    ]
    layers = []
    for fn, args in parts:
        if fn is rounded_box:
            x0, y0, x1, y1, r = args
            layers.append((rounded_box(x0 - o, y0 - o, x1 + o, y1 + o, r + o), line, "paint"))
        else:
            layers.append((fn(*args[:-1], args[-1] + o), line, "paint"))
    layers.append((rounded_box(46, 106, 98, 126, 4), line, "paint"))
    for fn, args in parts:
        layers.append((fn(*args), skin, "paint"))
    layers += [
        (capsule(70, 60, 70, 70, 1.6), shade, "paint"),   # finger creases
        (capsule(84, 66, 84, 76, 1.6), shade, "paint"),
        (capsule(96, 73, 96, 82, 1.4), shade, "paint"),
        (capsule(52, 60, 64, 60, 1.4), shade, "paint"),  # knuckle of the pointing finger
        (rounded_box(50, 108, 94, 122, 3), cuff, "paint"),
        (rounded_box(50, 116, 94, 122, 3), cuff_dark, "paint"),
    ]
    return draw(128, 128, layers)


def back_arrow():
    return draw(64, 64, [
        (capsule(22, 32, 46, 32, 5), WHITE, "paint"),
        (capsule(20, 32, 34, 18, 5), WHITE, "paint"),
        (capsule(20, 32, 34, 46, 5), WHITE, "paint"),
    ])


def switch_arrows():
    return draw(64, 64, [
        (capsule(12, 22, 48, 22, 4), WHITE, "paint"),
        (polygon([(44, 11), (58, 22), (44, 33)]), WHITE, "paint"),
        (capsule(16, 42, 52, 42, 4), WHITE, "paint"),
        (polygon([(20, 31), (6, 42), (20, 53)]), WHITE, "paint"),
    ])


def background(width=640, height=360, seed=7):
    """Sky gradient, two layers of city skyline, a road along the bottom."""
    rnd = random.Random(seed)
    top, low = (0.10, 0.27, 0.62), (0.36, 0.62, 0.92)
    far, near = (0.30, 0.50, 0.82), (0.19, 0.36, 0.68)
    horizon = int(height * 0.78)

    def skyline(base, min_h, max_h, min_w, max_w):
        heights, x = [0] * width, 0
        while x < width:
            w, h = rnd.randint(min_w, max_w), rnd.randint(min_h, max_h)
            for k in range(x, min(width, x + w)):
                heights[k] = h
            x += w + rnd.randint(0, 6)
        return [base - h for h in heights]

    far_top = skyline(horizon, 40, 150, 22, 50)
    near_top = skyline(horizon, 20, 95, 30, 70)
    windows = set()
    for _ in range(900):
        windows.add((rnd.randrange(width // 6) * 6, rnd.randrange(horizon // 8) * 8))
    rows = []
    for y in range(height):
        row = bytearray(width * 3)
        t = min(1.0, y / horizon)
        sky = [top[k] + (low[k] - top[k]) * t for k in range(3)]
        for x in range(width):
            c = sky
            if y >= far_top[x]:
                c = far
            if y >= near_top[x]:
                c = near
                if (x - x % 6, y - y % 8) in windows and x % 6 < 3 and y % 8 < 4 and y < horizon - 4:
                    c = (0.55, 0.70, 0.95)
            if y >= horizon:
                c = (0.16, 0.18, 0.24)
                if horizon + 2 <= y < horizon + 5:
                    c = (0.85, 0.85, 0.80)
                mid = horizon + (height - horizon) // 2
                if mid - 2 <= y < mid + 2 and (x // 30) % 2 == 0:
                    c = (0.95, 0.85, 0.35)
            row[x * 3:x * 3 + 3] = bytes(round(v * 255) for v in c)
        rows.append(row)
    return width, height, rows


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--content", default=os.path.join(os.path.dirname(HERE), "content"))
    args = ap.parse_args()
    out = os.path.join(args.content, "images", "ui")
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    os.makedirs(os.path.join(out, "backgrounds"), exist_ok=True)
    for name, fn, size in [("star", star, 64), ("star_slot", star_slot, 64), ("lock", lock, 96), ("hand", hand, 128), ("back", back_arrow, 64),
                           ("switch", switch_arrows, 64)]:
        png_tool.write_png(os.path.join(out, "icons", name + ".png"), size, size, 4, fn())
        print(f"images/ui/icons/{name}.png")
    w, h, rows = background()
    png_tool.write_png(os.path.join(out, "backgrounds", "menu.png"), w, h, 3, rows)
    print("images/ui/backgrounds/menu.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
