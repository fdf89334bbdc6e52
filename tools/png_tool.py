#!/usr/bin/env python3
"""Small PNG helpers for the content tools, on the standard library alone (zlib, struct).

  png_tool.py shrink IN.png OUT.png WIDTH HEIGHT   box-filters IN down to WIDTH x HEIGHT
                                                    (IN must be a whole multiple of that size)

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


def main(argv):
    if len(argv) == 6 and argv[1] == "shrink":
        shrink(argv[2], argv[3], int(argv[4]), int(argv[5]))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
