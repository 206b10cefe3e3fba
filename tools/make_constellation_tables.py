#!/usr/bin/python3
"""Writes src/chart/constellation_tables.cpp: the constellation boundaries
as polylines and the 1875.0 constellation-zone table.

Run from anywhere with Debian's python3:
    python3 tools/make_constellation_tables.py [OUTPUT]
It installs Debian's stellarium-data when it is missing (apt-get, through
sudo when not root) and reads
  /usr/share/stellarium/data/constellation_boundaries.dat
      edges of the IAU boundaries, J2000: "N ra dec ... ra dec 2 ABB ABB",
      right ascension in hours, declination in degrees
  /usr/share/stellarium/data/constellations_spans.dat
      the zone table of equinox 1875.0: "h:mm:ss h:mm:ss dd:mm Abb"

Boundaries: the edges are chained into polylines where one begins where
the last ended, rounded to the table's units (hours x 1000, degrees x 100);
a step that crosses 0 h is split at the crossing (the polyline ends at 24 h
and a new one starts at 0 h), so that no drawn step runs across the chart;
points that a straight step in right ascension and declination passes
within 0.01 degree of are dropped (the chart draws each step in ten linear
parts).  Zones: every row as it stands, with the label row of its
constellation.
"""
import os
import subprocess
import sys

DATA = '/usr/share/stellarium/data'
BOUNDARIES = os.path.join(DATA, 'constellation_boundaries.dat')
SPANS = os.path.join(DATA, 'constellations_spans.dat')
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(os.path.dirname(HERE), 'src', 'chart', 'constellation_tables.cpp')

# The label rows' abbreviations, in the order of the label table.
LABEL_ABBREVS = (
    'And Ant Aps Aql Aqr Ara Ari Aur Boo Cae Cam Cnc CVn CMa CMi Cap Car Cas Cen Cep '
    'Cet Cha Cir Col CrB CrA Com Crv Crt Cru Cyg Del Dor Dra Equ Eri For Gem Gru Her '
    'Hor Hya Hyi Ind Lac Leo LMi Lep Lib Lup Lyn Lyr Men Mic Mon Mus Nor Oct Oph Ori '
    'Pav Peg Per Phe Pic Psc PsA Pup Pyx Ret Sge Sgr Sco Scl Sct Ser Ser Sex Tau Tel '
    'Tri TrA Tuc UMa UMi Vel Vir Vol Vul').split()
assert len(LABEL_ABBREVS) == 89

TOLERANCE_DEG = 0.01


def ensure_package():
    if os.path.exists(BOUNDARIES) and os.path.exists(SPANS):
        return
    sudo = [] if os.geteuid() == 0 else ['sudo']
    env = dict(os.environ, DEBIAN_FRONTEND='noninteractive')
    if subprocess.call(sudo + ['apt-get', 'install', '-y', '-qq', 'stellarium-data'], env=env):
        subprocess.check_call(sudo + ['apt-get', 'update', '-qq'], env=env)
        subprocess.check_call(sudo + ['apt-get', 'install', '-y', '-qq', 'stellarium-data'],
                              env=env)


def read_edges():
    toks = open(BOUNDARIES).read().split()
    i = 0
    edges = []
    while i < len(toks):
        n = int(toks[i])
        i += 1
        pts = [(float(toks[i + 2 * k]) * 1000.0, float(toks[i + 2 * k + 1]) * 100.0)
               for k in range(n)]
        i += 2 * n
        i += 1 + int(toks[i])
        edges.append(pts)
    return edges


def units(p):
    """A point in the table's integer units."""
    return int(round(p[0])), int(round(p[1]))


def chain(edges):
    lines = []
    for pts in edges:
        if lines and units(lines[-1][-1]) == units(pts[0]):
            lines[-1].extend(pts[1:])
        else:
            lines.append(list(pts))
    return lines


def split_at_zero_hours(line):
    """Pieces of a polyline, none with a step of more than 12 h."""
    pieces = [[line[0]]]
    for (ra0, d0), (ra1, d1) in zip(line, line[1:]):
        if abs(ra1 - ra0) > 12000:
            # Through 0 h: the short way round is the other side of 24 h.
            if ra0 > ra1:
                f = (24000 - ra0) / float(ra1 + 24000 - ra0)
                dec = d0 + f * (d1 - d0)
                pieces[-1].append((24000, dec))
                pieces.append([(0, dec)])
            else:
                f = ra0 / float(ra0 + 24000 - ra1)
                dec = d0 + f * (d1 - d0)
                pieces[-1].append((0, dec))
                pieces.append([(24000, dec)])
        pieces[-1].append((ra1, d1))
    return pieces


def deviation(p, a, b):
    """Largest distance (degrees on the sky) of p from the straight step a-b
    in right ascension and declination, sampled as the chart draws it."""
    import math
    best = None
    for j in range(0, 101):
        t = j / 100.0
        ra = a[0] + t * (b[0] - a[0])
        dec = a[1] + t * (b[1] - a[1])
        dra = (p[0] - ra) / 1000.0 * 15.0 * math.cos(math.radians(p[1] / 100.0))
        ddec = (p[1] - dec) / 100.0
        d = math.hypot(dra, ddec)
        best = d if best is None or d < best else best
    return best


def simplify(line):
    """Douglas-Peucker in right ascension and declination."""
    if len(line) <= 2:
        return line
    keep = [False] * len(line)
    keep[0] = keep[-1] = True
    stack = [(0, len(line) - 1)]
    while stack:
        i, j = stack.pop()
        worst, at = 0.0, -1
        for k in range(i + 1, j):
            d = deviation(line[k], line[i], line[j])
            if d > worst:
                worst, at = d, k
        if at >= 0 and worst > TOLERANCE_DEG:
            keep[at] = True
            stack.append((i, at))
            stack.append((at, j))
    return [p for p, k in zip(line, keep) if k]


def read_zones():
    rows = []
    for raw in open(SPANS):
        parts = raw.split()
        if len(parts) != 4 or raw.lstrip().startswith('#'):
            continue

        def hours(text):
            h, m, s = text.split(':')
            return int(h) + int(m) / 60.0 + int(s) / 3600.0

        sign = -1.0 if parts[2].startswith('-') else 1.0
        d, m = parts[2].lstrip('+-').split(':')
        dec = sign * (int(d) + int(m) / 60.0)
        rows.append((hours(parts[0]), hours(parts[1]), dec, LABEL_ABBREVS.index(parts[3])))
    return rows


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    ensure_package()
    lines = []
    for line in chain(read_edges()):
        for piece in split_at_zero_hours(line):
            lines.append(simplify(piece))
    zones = read_zones()

    out = []
    out.append('// Constellation boundaries and zones: generated, do not edit.')
    out.append('// Made by tools/make_constellation_tables.py from Debian\'s stellarium-data')
    out.append('// (/usr/share/stellarium/data/constellation_boundaries.dat, J2000 edges,')
    out.append('// and constellations_spans.dat, the zone table of equinox 1875.0).')
    out.append('#include "chart/constellations.h"')
    out.append('')
    out.append('#include <iterator>')
    out.append('')
    rows = sum(len(l) for l in lines)
    out.append('// %d polylines: pen, right ascension (hours x 1000), declination' % len(lines))
    out.append('// (degrees x 100).')
    out.append('const BOUNDARY_VERTEX boundary_vertices[] = {')
    for line in lines:
        for k, p in enumerate(line):
            ra, dec = units(p)
            out.append('    {%d, %d, %d},' % (0 if k == 0 else 1, ra, dec))
    out.append('};')
    out.append('')
    out.append('// Right ascension from, to (hours), lowest declination (degrees, 1875.0),')
    out.append('// label row; ordered by falling declination.')
    out.append('const CONST_ZONE const_zones[] = {')
    for lo, hi, dec, label in zones:
        out.append('    {%.10g, %.10g, %.10g, %d},' % (lo, hi, dec, label))
    out.append('};')
    out.append('')
    out.append('const int boundary_vertex_count = (int)std::size(boundary_vertices);')
    out.append('const int const_zone_count = (int)std::size(const_zones);')
    text = '\n'.join(out) + '\n'
    with open(out_path, 'w') as f:
        f.write(text)
    sys.stderr.write('%d boundary rows in %d polylines, %d zones -> %s\n'
                     % (rows, len(lines), len(zones), out_path))


if __name__ == '__main__':
    main()
