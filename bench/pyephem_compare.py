#!/usr/bin/python3
"""Time per minor-planet place: PyEphem against BM_ObjectPosition.

Measured in one run on the same machine, so that the ratio holds however
loaded the machine is.  PyEphem (Debian's python3-ephem) computes every
object of the store (the first 3064 records of data/kvldat.bin, as
elliptical orbits of J2000) for a date and reads its astrometric right
ascension, declination, distance from the Earth and magnitude; the time
per place is the whole loop divided by the number of objects.  The
benchmark gives Korvelin's time for the same place: heliocentric position,
geocentric right ascension and declination, and the precession to J2000.

    /usr/bin/python3 bench/pyephem_compare.py [BUILD_DIR] [REPETITIONS]

BUILD_DIR defaults to build/ (it must hold korvelin_bench), REPETITIONS
to 5; both sides report the median of their repetitions.
"""
import json
import os
import statistics
import struct
import subprocess
import sys
import time

import ephem

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STORE_SLOTS = 3064
RECORD = struct.Struct("<i20si14f")   # the 84-byte database record
DUBLIN_JD = 2415020.0                 # PyEphem's dates count days from here


def store_bodies(path):
    """EllipticalBody objects of the first STORE_SLOTS records of path."""
    with open(path, "rb") as f:
        data = f.read()
    bodies = []
    offset = 4
    while len(bodies) < STORE_SLOTS and offset + RECORD.size <= len(data):
        (number, _name, epoch, _period, slope_g, _reserved, _size, _tp, h, m, w, node, inc, e,
         _n, a, _k) = RECORD.unpack_from(data, offset)
        offset += RECORD.size
        if not (0.0 <= e < 1.0) or a <= 0.0:
            continue
        b = ephem.EllipticalBody()
        b._inc, b._Om, b._om = inc, node, w
        b._a, b._e, b._M = a, e, m
        b._epoch_M = ephem.Date(epoch - DUBLIN_JD)   # the epoch is a noon
        b._epoch = ephem.Date("2000/1/1.5")
        b._H, b._G = h, slope_g if 0.0 <= slope_g <= 1.0 else 0.15
        bodies.append(b)
    return bodies


def pyephem_seconds_per_place(bodies, repetitions, jd=2461041.5):
    date = ephem.Date(jd - DUBLIN_JD)
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        sink = 0.0
        for b in bodies:
            b.compute(date)
            sink += b.a_ra + b.a_dec + b.earth_distance + b.mag
        times.append((time.perf_counter() - start) / len(bodies))
    return statistics.median(times)


def bench_seconds_per_place(build_dir, repetitions):
    out = subprocess.run(
        [os.path.join(build_dir, "korvelin_bench"), "--benchmark_filter=^BM_ObjectPosition$",
         "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    for row in json.loads(out)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[row["time_unit"]]
            return row["real_time"] * scale
    raise RuntimeError("korvelin_bench gave no median for BM_ObjectPosition")


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    bodies = store_bodies(os.path.join(ROOT, "data", "kvldat.bin"))
    ours = bench_seconds_per_place(build_dir, repetitions)
    theirs = pyephem_seconds_per_place(bodies, repetitions)
    print("PyEphem %s: %.0f ns per place over %d objects (median of %d)"
          % (ephem.__version__, theirs * 1e9, len(bodies), repetitions))
    print("BM_ObjectPosition: %.0f ns per place (median of %d)" % (ours * 1e9, repetitions))
    print("ratio PyEphem / Korvelin: %.1f" % (theirs / ours))


if __name__ == "__main__":
    main()
