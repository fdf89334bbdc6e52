#!/usr/bin/env python3
"""Small PNG helpers for the content tools, on the standard library alone (zlib, struct).

  png_tool.py shrink IN.png OUT.png WIDTH HEIGHT   box-filters IN down to WIDTH x HEIGHT
                                                    (IN must be a whole multiple of that size)
  png_tool.py check FILE.png [--size WxH] [--min-colours N] [--pixel X,Y,RRGGBB,TOL ...]
                                                    exits 1 unless FILE is a PNG of that size
                                                    with at least N colours (default 16) and
                                                    each pixel within TOL per channel of RRGGBB

Reads 8-bit RGB and RGBA PNGs without interlacing (what the game's screenshots are); writes
8-bit RGB. Also imported by make_ui_art.py for writing the pictures it draws.
"""
import struct
import sys
import zlib


def read_png(path):
    """Returns (width, height, channels, rows) with rows a list of bytearrays."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path}: no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB/RGBA PNGs without interlacing are supported")
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def write_png(path, width, height, channels, rows):
    """Writes rows (bytes per row: width * channels) as an RGB (3) or RGBA (4) PNG."""
    colour = {3: 2, 4: 6}[channels]
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def shrink(src, dst, out_w, out_h):
    width, height, channels, rows = read_png(src)
    if width % out_w or height % out_h:
        raise ValueError(f"{src}: {width}x{height} is not a whole multiple of {out_w}x{out_h}")
    fx, fy = width // out_w, height // out_h
    area = fx * fy
    out = []
    for oy in range(out_h):
        line = bytearray(out_w * 3)
        for ox in range(out_w):
            for ch in range(3):
                total = 0
                for y in range(oy * fy, oy * fy + fy):
                    row = rows[y]
                    base = ox * fx * channels + ch
                    total += sum(row[base + k * channels] for k in range(fx))
                line[ox * 3 + ch] = (total + area // 2) // area
        out.append(line)
    write_png(dst, out_w, out_h, 3, out)


def check(path, size=None, min_colours=16, pixels=()):
    """Returns the problems found with the picture at `path` (an empty list when it passes)."""
    try:
        width, height, channels, rows = read_png(path)
    except (OSError, ValueError, zlib.error, struct.error) as e:
        text = str(e)
        return [text if text.startswith(path) else f"{path}: {text}"]
    problems = []
    if size and (width, height) != size:
        problems.append(f"{path}: {width}x{height}, expected {size[0]}x{size[1]}")
    colours = set()
    for row in rows[::max(1, height // 64)]:  # every few rows is enough to tell a blank picture
        for x in range(0, width * channels, channels):
            colours.add(bytes(row[x:x + 3]))
    if len(colours) < min_colours:
        problems.append(f"{path}: only {len(colours)} colour(s), expected at least {min_colours}: a blank picture?")
    for x, y, rgb, tol in pixels:
        if not (0 <= x < width and 0 <= y < height):
            problems.append(f"{path}: pixel {x},{y} is outside the picture")
            continue
        got = tuple(rows[y][x * channels:x * channels + 3])
        if any(abs(g - w) > tol for g, w in zip(got, rgb)):
            problems.append(f"{path}: pixel {x},{y} is #{bytes(got).hex()}, expected #{bytes(rgb).hex()} (within {tol})")
    return problems


def check_main(args):
    import argparse
    ap = argparse.ArgumentParser(prog="png_tool.py check")
    ap.add_argument("file")
    ap.add_argument("--size", help="WxH")
    ap.add_argument("--min-colours", type=int, default=16)
    ap.add_argument("--pixel", action="append", default=[], help="X,Y,RRGGBB,TOL")
    a = ap.parse_args(args)
    size = tuple(int(v) for v in a.size.split("x")) if a.size else None
    pixels = []
    for spec in a.pixel:
        x, y, rgb, tol = spec.split(",")
        pixels.append((int(x), int(y), tuple(bytes.fromhex(rgb)), int(tol)))
    problems = check(a.file, size, a.min_colours, pixels)
    for p in problems:
        sys.stderr.write(p + "\n")
    if not problems:
        print(f"{a.file}: a good picture")
    return 1 if problems else 0


def main(argv):
    if len(argv) == 6 and argv[1] == "shrink":
        shrink(argv[2], argv[3], int(argv[4]), int(argv[5]))
        return 0
    if len(argv) >= 3 and argv[1] == "check":
        return check_main(argv[2:])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
