#!/usr/bin/env python3
"""Generates src/core/designs/music/ClefOutlines.inc: the G, F and C clef outlines.

Each clef is drawn here as brush strokes (centre lines through given points,
with a width at each point) and round blobs, measured in staff spaces in the
box the paper gives the clef. The strokes are painted into a fine bitmap, the
bitmap's outlines are traced, and each outline is cut down to the number of
straight segments the glyph table asks for, keeping the points that stray
most from the segments already chosen. The outlines run clockwise (y up), the
holes counter-clockwise, so that a winding fill leaves the holes empty.

    python3 scripts/clef_glyphs.py            # writes the .inc
    python3 scripts/clef_glyphs.py --png DIR  # also pictures of the outlines

Plain Python 3, nothing to install.
"""
import heapq
import math
import os
import struct
import sys
import zlib

RES = 220  # bitmap pixels per staff space


def catmull_rom(nodes, step):
    """Points (x, y, w) along a Catmull-Rom spline through nodes, about step apart."""
    pts = []
    n = len(nodes)
    for i in range(n - 1):
        p0 = nodes[max(i - 1, 0)]
        p1, p2 = nodes[i], nodes[i + 1]
        p3 = nodes[min(i + 2, n - 1)]
        length = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        k = max(2, int(length / step) + 1)
        for j in range(k):
            t = j / k
            t2, t3 = t * t, t * t * t
            c = [
                0.5 * (2 * p1[d] + (-p0[d] + p2[d]) * t + (2 * p0[d] - 5 * p1[d] + 4 * p2[d] - p3[d]) * t2
                       + (-p0[d] + 3 * p1[d] - 3 * p2[d] + p3[d]) * t3)
                for d in (0, 1)
            ]
            w = p1[2] + (p2[2] - p1[2]) * t
            pts.append((c[0], c[1], w))
    pts.append(nodes[-1])
    return pts


class Bitmap:
    def __init__(self, width, height):
        self.w = int(math.ceil(width * RES)) + 8
        self.h = int(math.ceil(height * RES)) + 8
        self.height = height
        self.rows = [bytearray(self.w) for _ in range(self.h)]

    def to_px(self, x, y):
        return x * RES + 4, (self.height - y) * RES + 4

    def disc(self, x, y, r):
        cx, cy = self.to_px(x, y)
        rp = r * RES
        for row in range(max(0, int(cy - rp) - 1), min(self.h, int(cy + rp) + 2)):
            dy = row + 0.5 - cy
            if abs(dy) > rp:
                continue
            half = math.sqrt(rp * rp - dy * dy)
            x0 = max(0, int(math.ceil(cx - half - 0.5)))
            x1 = min(self.w, int(math.floor(cx + half - 0.5)) + 1)
            if x1 > x0:
                self.rows[row][x0:x1] = b"\x01" * (x1 - x0)

    def stroke(self, nodes):
        for x, y, w in catmull_rom(nodes, 0.3 / RES):
            self.disc(x, y, w / 2)

    def rect(self, x0, y0, x1, y1):
        a, b = self.to_px(x0, y1)
        c, d = self.to_px(x1, y0)
        for row in range(int(b), int(d)):
            self.rows[row][int(a):int(c)] = b"\x01" * (int(c) - int(a))

    def filled(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h and self.rows[y][x]

    def outlines(self):
        """Closed boundary loops on the pixel corner lattice, filled side on the right (y down: clockwise)."""
        out = {}
        for y in range(self.h):
            for x in range(self.w):
                if not self.rows[y][x]:
                    continue
                if not self.filled(x, y - 1):
                    out.setdefault((x, y), []).append((x + 1, y))
                if not self.filled(x + 1, y):
                    out.setdefault((x + 1, y), []).append((x + 1, y + 1))
                if not self.filled(x, y + 1):
                    out.setdefault((x + 1, y + 1), []).append((x, y + 1))
                if not self.filled(x - 1, y):
                    out.setdefault((x, y + 1), []).append((x, y))
        loops = []
        while out:
            start = next(iter(out))
            loop = [start]
            prev = start
            cur = out[start].pop()
            if not out[start]:
                del out[start]
            while cur != start:
                loop.append(cur)
                nexts = out[cur]
                if len(nexts) > 1:
                    # A corner shared by two diagonal pixels: keep them apart.
                    dx, dy = cur[0] - prev[0], cur[1] - prev[1]
                    right = (cur[0] - dy, cur[1] + dx)
                    nxt = right if right in nexts else nexts[0]
                else:
                    nxt = nexts[0]
                nexts.remove(nxt)
                if not nexts:
                    del out[cur]
                prev, cur = cur, nxt
            loops.append(loop)
        return loops


def smooth(loop, passes=3):
    """Edge midpoints, then a few rounds of neighbour averaging: the pixel stairs gone."""
    n = len(loop)
    pts = [((loop[i][0] + loop[(i + 1) % n][0]) / 2, (loop[i][1] + loop[(i + 1) % n][1]) / 2) for i in range(n)]
    for _ in range(passes):
        n = len(pts)
        pts = [((pts[i - 1][0] + 2 * pts[i][0] + pts[(i + 1) % n][0]) / 4,
                (pts[i - 1][1] + 2 * pts[i][1] + pts[(i + 1) % n][1]) / 4) for i in range(n)]
    return pts


def area(pts):
    return sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(len(pts))) / 2


def deviation(pts, i, j):
    """How badly the chord from i to j (cyclic) fits the loop, and where to split it:
    at the farthest point, or, where the chord fits within half a unit, at the
    middle, so that flat and round stretches get evenly spread points."""
    n = len(pts)
    ax, ay = pts[i]
    bx, by = pts[j]
    dx, dy = bx - ax, by - ay
    L = math.hypot(dx, dy) or 1e-12
    best, at = -1.0, None
    k = (i + 1) % n
    while k != j:
        px, py = pts[k]
        d = abs((px - ax) * dy - (py - ay) * dx) / L
        if d > best:
            best, at = d, k
        k = (k + 1) % n
    if at is None:
        return 0.0, None
    if best < 0.5:
        at = (i + ((j - i) % n) // 2) % n
        if at == i:
            return 0.0, None
    return best + 0.02 * L, at


def reduce(pts, count, keep=(), locked=()):
    """count vertices of the dense loop: keep's indices (else the extremes, which
    fix the bounds) first, then the worst-fitting points."""
    n = len(pts)
    chosen = set(keep)
    if not keep:
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        for arr in (xs, ys):
            chosen.add(arr.index(min(arr)))
            chosen.add(arr.index(max(arr)))
    while len(chosen) < 3:
        chosen.add(len(chosen) * n // 3)
    order = sorted(chosen)
    heap = []
    nxt = {}
    for a, b in zip(order, order[1:] + order[:1]):
        nxt[a] = b
        if (a, b) in locked:
            continue
        d, at = deviation(pts, a, b)
        if at is not None:
            heapq.heappush(heap, (-d, a, b, at))
    while len(chosen) < count:
        d, a, b, at = heapq.heappop(heap)
        if nxt.get(a) != b:
            continue
        chosen.add(at)
        nxt[a] = at
        nxt[at] = b
        for u, v in ((a, at), (at, b)):
            d, k = deviation(pts, u, v)
            if k is not None:
                heapq.heappush(heap, (-d, u, v, k))
    if len(chosen) > count:
        raise SystemExit("too many fixed points for %d segments" % count)
    return sorted(chosen)


class Glyph:
    """A clef drawn in staff spaces in a box w wide and h high (y up), mapped onto units."""

    def __init__(self, w, h, xrange, yrange):
        self.bm = Bitmap(w, h)
        self.xrange, self.yrange = xrange, yrange
        self.extra = []  # contours given as exact unit points

    def dense_loops(self):
        loops = []
        for loop in self.bm.outlines():
            pts = [((x - 4) / RES, self.bm.height - (y - 4) / RES) for x, y in smooth(loop)]
            if len(pts) >= 12:
                loops.append(pts)
        return loops

    def mapper(self, loops, fixed_bounds=None):
        xs = [p[0] for l in loops for p in l]
        ys = [p[1] for l in loops for p in l]
        x0, x1 = min(xs), max(xs)
        y0, y1 = min(ys), max(ys)
        if fixed_bounds:
            x0 = min(x0, fixed_bounds[0])
            y0, y1 = min(y0, fixed_bounds[1]), max(y1, fixed_bounds[3])
        (ux0, ux1), (uy0, uy1) = self.xrange, self.yrange

        def m(p):
            return (ux0 + (p[0] - x0) / (x1 - x0) * (ux1 - ux0), uy0 + (p[1] - y0) / (y1 - y0) * (uy1 - uy0))

        return m


def records(contours):
    recs = []
    for c, pts in enumerate(contours):
        n = len(pts)
        for i in range(n):
            a, b = pts[i], pts[(i + 1) % n]
            if a == b:
                raise SystemExit("zero-length segment in contour %d" % c)
            recs.append((c, a[0], a[1], b[0], b[1]))
    return recs


def rint(v):
    r = round(v)  # halves to even, as the program rounds
    return int(r)


def finish(dense, counts, mapper, forced=None):
    """Each dense loop reduced to its count, mapped and rounded."""
    out = []
    for pts, count in zip(dense, counts):
        mp = [mapper(p) for p in pts]
        keep, locked, exact = (), (), {}
        if forced and forced[0] is pts:
            targets = forced[1]
            idx = []
            for t in targets:
                k = min(range(len(mp)), key=lambda i: (mp[i][0] - t[0]) ** 2 + (mp[i][1] - t[1]) ** 2)
                idx.append(k)
                exact[k] = t
                miss = math.hypot(mp[k][0] - t[0], mp[k][1] - t[1])
                if miss > 3:
                    print("fixed point %s is %.1f units off the traced edge" % (t, miss), file=sys.stderr)
            steps = [(b - a) % len(mp) for a, b in zip(idx, idx[1:])]
            assert all(0 < d < len(mp) // 4 for d in steps), ("telling points off the hole's way", idx)
            keep = idx
            locked = set(zip(idx, idx[1:]))
        chosen = reduce(mp, count, keep, locked)
        if forced and forced[0] is pts:
            start = chosen.index(keep[0])
            chosen = chosen[start:] + chosen[:start]
        out.append([exact.get(k, (rint(mp[k][0]), rint(mp[k][1]))) for k in chosen])
    return out


def classify(loops):
    """(outer loops, holes) by the sign of their area: outlines clockwise (y up)."""
    outer = [l for l in loops if area(l) < 0]
    holes = [l for l in loops if area(l) > 0]
    return outer, holes


def perimeter(pts):
    return sum(math.hypot(pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1]) for i in range(len(pts)))


# --- the three clefs, in staff spaces -------------------------------------

def g_clef():
    # Box 2.6 x 6.6 spaces; staff lines at y = 1.5 (bottom) ... 5.5 (top), the G line at 2.5.
    g = Glyph(2.6, 6.6, (6, 426), (-442, 755))
    b = g.bm
    # The bowl: from the stem round the curl, left side thick, bottom, right
    # side, back to the stem and on up into the loop above the staff.
    b.stroke([(1.50, 2.62, 0.12), (1.30, 3.00, 0.15), (0.98, 3.22, 0.18), (0.64, 3.05, 0.24),
              (0.42, 2.55, 0.32), (0.48, 1.98, 0.33), (0.82, 1.55, 0.24), (1.40, 1.38, 0.16),
              (1.96, 1.58, 0.28), (2.40, 1.98, 0.28), (2.46, 2.60, 0.28), (2.22, 3.20, 0.29),
              (1.78, 3.62, 0.29), (1.34, 4.05, 0.25), (1.00, 4.62, 0.20), (0.86, 5.30, 0.17),
              (0.96, 6.00, 0.13), (1.22, 6.46, 0.10), (1.50, 6.36, 0.10), (1.62, 5.92, 0.12),
              (1.52, 5.30, 0.13), (1.44, 4.40, 0.13), (1.42, 3.40, 0.13), (1.42, 2.40, 0.13),
              (1.40, 1.40, 0.13), (1.36, 0.62, 0.13), (1.22, 0.22, 0.13), (0.96, 0.08, 0.12),
              (0.72, 0.16, 0.10)])
    b.disc(1.50, 2.62, 0.09)
    b.disc(0.74, 0.38, 0.25)  # the tail's ball
    loops = g.dense_loops()
    outer, holes = classify(loops)
    assert len(outer) == 1 and len(holes) == 3, (len(outer), len(holes))
    m = g.mapper(loops)
    telling = [(311, -124), (325, -116), (337, -107), (348, -98)]
    # The hole whose edge passes the telling points comes first.
    def miss(h):
        mp = [m(p) for p in h]
        return min((q[0] - 311) ** 2 + (q[1] + 124) ** 2 for q in mp)
    holes.sort(key=miss)
    first = holes[0]
    rest = sorted(holes[1:], key=perimeter)
    dense = [first, rest[0], outer[0], rest[1]]
    return finish(dense, [31, 50, 313, 142], m, forced=(first, telling))


def f_clef():
    # Box 2.5 x 3.3 spaces; the top line at the box's top, the F line 1 space below.
    g = Glyph(2.5, 3.3, (1, 472), (-40, 505))
    b = g.bm
    b.disc(0.34, 2.30, 0.30)
    b.stroke([(0.36, 2.55, 0.12), (0.58, 2.98, 0.11), (1.02, 3.24, 0.10), (1.52, 3.22, 0.16),
              (1.90, 2.92, 0.28), (2.04, 2.40, 0.36), (1.96, 1.82, 0.35), (1.68, 1.22, 0.27),
              (1.22, 0.68, 0.17), (0.70, 0.26, 0.09), (0.26, 0.05, 0.04)])
    b.disc(2.34, 2.80, 0.12)
    b.disc(2.34, 1.80, 0.12)
    loops = g.dense_loops()
    outer, holes = classify(loops)
    assert len(outer) == 3 and not holes, (len(outer), len(holes))
    outer.sort(key=lambda l: -perimeter(l))
    body = outer[0]
    dots = sorted(outer[1:], key=lambda l: -max(p[1] for p in l))
    return finish([body] + dots, [203, 40, 40], g.mapper(loops))


def c_clef():
    # Box 2.5 x 4 spaces centred on the C line (y = 2); the thick bar is exact.
    g = Glyph(2.5, 4.0, (1, 461), (-348, 348))
    b = g.bm
    b.rect(0.58, 0.0, 0.72, 4.0)  # the thin bar
    for s in (1, -1):
        def Y(y):
            return 2 + s * (y - 2)
        b.stroke([(0.70, Y(2.00), 0.05), (0.96, Y(2.22), 0.09), (1.34, Y(2.40), 0.15), (1.82, Y(2.46), 0.22),
                  (2.24, Y(2.74), 0.30), (2.36, Y(3.24), 0.30), (2.12, Y(3.72), 0.22), (1.66, Y(3.90), 0.12),
                  (1.28, Y(3.72), 0.10), (1.20, Y(3.40), 0.08)])
        b.disc(1.38, Y(3.30), 0.24)
    loops = g.dense_loops()
    outer, holes = classify(loops)
    assert len(outer) == 1 and not holes, (len(outer), len(holes))
    bar = [(1, 348), (80, 348), (80, -348), (1, -348)]
    bar_space = (0.0, 0.0, 0.43, 4.0)
    m = g.mapper(loops, fixed_bounds=bar_space)
    body = finish(outer, [349], m)
    return [bar] + body


def blob(contours):
    recs = records(contours)
    data = struct.pack("<i", len(recs))
    for r in recs:
        data += struct.pack("<5i", *r)
    return recs, data


def write_png(path, contours, scale=1.0, pad=10):
    """The outlines filled with the non-zero rule, for a look at them."""
    pts = [p for c in contours for p in c]
    x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
    y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
    W = int((x1 - x0) * scale) + 2 * pad
    H = int((y1 - y0) * scale) + 2 * pad
    edges = []
    for c in contours:
        for i in range(len(c)):
            a, b = c[i], c[(i + 1) % len(c)]
            ax, ay = (a[0] - x0) * scale + pad, (y1 - a[1]) * scale + pad
            bx, by = (b[0] - x0) * scale + pad, (y1 - b[1]) * scale + pad
            if ay != by:
                edges.append((ax, ay, bx, by))
    rows = []
    for row in range(H):
        yc = row + 0.5
        xs = []
        for ax, ay, bx, by in edges:
            if (ay <= yc < by) or (by <= yc < ay):
                x = ax + (yc - ay) * (bx - ax) / (by - ay)
                xs.append((x, 1 if by > ay else -1))
        xs.sort()
        line = bytearray(b"\xff" * W)
        wind = 0
        for k in range(len(xs) - 1):
            wind += xs[k][1]
            if wind:
                for x in range(max(0, int(xs[k][0] + 0.5)), min(W, int(xs[k + 1][0] + 0.5))):
                    line[x] = 0
        rows.append(b"\x00" + bytes(line))
    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "src", "core", "designs", "music", "ClefOutlines.inc")
    png_dir = sys.argv[sys.argv.index("--png") + 1] if "--png" in sys.argv else None
    if png_dir:
        os.makedirs(png_dir, exist_ok=True)
    glyphs = [("G", g_clef()), ("F", f_clef()), ("C", c_clef())]
    lines = ["// Generated by scripts/clef_glyphs.py: do not edit by hand.",
             "// Clef outlines: int32 record count, then records of five int32",
             "// (contour, x1, y1, x2, y2), little-endian."]
    for name, contours in glyphs:
        recs, data = blob(contours)
        xs = [v for r in recs for v in (r[1], r[3])]
        ys = [v for r in recs for v in (r[2], r[4])]
        print("%s clef: %d records, contours %s, x %d..%d, y %d..%d" %
              (name, len(recs), [len(c) for c in contours], min(xs), max(xs), min(ys), max(ys)))
        lines.append("const unsigned char kClef%sBlob[%d] = {" % (name, len(data)))
        for i in range(0, len(data), 20):
            lines.append("    " + ", ".join("0x%02x" % v for v in data[i:i + 20]) + ",")
        lines.append("};")
        if png_dir:
            write_png(os.path.join(png_dir, "clef_%s.png" % name), contours, 0.6)
    with open(target, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
