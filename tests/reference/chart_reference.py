#!/usr/bin/python3
"""Reference places of the Sun, the Moon and Jupiter for the chart test.

Run with Debian's python3 (it imports python3-ephem):
    /usr/bin/python3 tests/reference/chart_reference.py
It writes tests/fixtures/chart_reference.txt, read by
tests/ui/chart_reference_places.sh.

PyEphem (libastro: VSOP87 for the Sun and Jupiter, its own lunar theory)
is the independent reference.  The instant is 2026-03-01 21:30:00 UTC at
the program's default place (longitude 0, latitude 0, time zone 0); the
places are geocentric astrometric J2000 right ascension and declination
(the frame the chart is drawn in: its Sun and Moon are brought from the
equinox of date to J2000).

Rows: name ra_hours dec_degrees
"""
import math
import os

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), 'fixtures', 'chart_reference.txt')
WHEN = '2026/03/01 21:30:00'


def main():
    rows = []
    for name, body in (('Sun', ephem.Sun()), ('Moon', ephem.Moon()), ('Jupiter', ephem.Jupiter())):
        body.compute(WHEN, epoch=ephem.J2000)
        rows.append('%s %.6f %.5f' % (name, float(body.a_ra) * 12.0 / math.pi,
                                      math.degrees(float(body.a_dec))))
    with open(OUT, 'w') as f:
        f.write('# Geocentric astrometric J2000 places at 2026-03-01 21:30:00 UTC,\n')
        f.write('# from PyEphem %s (python3-ephem); written by\n' % ephem.__version__)
        f.write('# tests/reference/chart_reference.py, do not edit.\n')
        f.write('# name ra_hours dec_degrees\n')
        for r in rows:
            f.write(r + '\n')


if __name__ == '__main__':
    main()
