#!/usr/bin/python3
"""Geodetic latitudes of the shipped observatories, computed with ERFA.

The Minor Planet Center's list of observatory codes gives each site's
longitude (degrees east) and parallax constants rho cos(phi') and
rho sin(phi') in Earth equatorial radii.  ERFA's gc2gd (Debian package
python3-erfa) turns the geocentric position into WGS84 geodetic latitude,
independently of the converter that wrote data/place.txt.  Writes
"code west_longitude latitude" lines; the place test compares the shipped
file with them.

usage: places_reference.py [OUT]
"""
import sys

import erfa

A = 6378137.0  # WGS84 equatorial radius, metres

# code, longitude east, rho cos phi', rho sin phi' (the MPC's digits)
SITES = [
    (0, 0.0000, 0.62411, +0.77873),
    (24, 8.7216, 0.65211, +0.75570),
    (33, 11.71124, 0.630904, +0.773338),
    (46, 14.2881, 0.65922, +0.74965),
    (557, 14.77961, 0.645250, +0.761529),
    (511, 5.7157, 0.72140, +0.69034),
    (493, 357.4542, 0.79753, +0.60182),
    (950, 342.1176, 0.87764, +0.47847),
    (71, 24.73782, 0.74803, +0.66185),
    (84, 30.3274, 0.50471, +0.86041),
    (381, 137.62542, 0.812172, +0.581777),
    (413, 149.06608, 0.855595, -0.516262),
    (568, 204.5278, 0.94171, +0.33725),
    (675, 243.13746, 0.836357, +0.546831),
    (695, 248.40533, 0.849504, +0.526425),
    (703, 249.26736, 0.845311, +0.533211),
    (711, 255.9785, 0.86114, +0.50731),
    (807, 289.1941, 0.86560, -0.49980),
    (809, 289.26626, 0.873440, -0.486052),
    (309, 289.59569, 0.909943, -0.414336),
]


def main():
    import math
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/places_reference.txt"
    with open(out, "w") as f:
        f.write("# code west_longitude_deg geodetic_latitude_deg (WGS84)\n")
        f.write("# from the MPC parallax constants by ERFA gc2gd: tests/reference/places_reference.py\n")
        for code, east, rc, rs in SITES:
            lon = math.radians(east)
            xyz = [A * rc * math.cos(lon), A * rc * math.sin(lon), A * rs]
            elong, phi, height = erfa.gc2gd(1, xyz)
            west = -math.degrees(elong)
            if west <= -180.0:
                west += 360.0
            f.write("%d %.9f %.9f\n" % (code, west + 0.0, math.degrees(phi)))


if __name__ == "__main__":
    main()
