"""PyEphem bodies made from the database's records, for the reference
scripts beside this file (planets_reference.py, magnitudes_reference.py)."""
import ephem

DJD = 2415020.0  # ephem dates count days from JD 2415020.0


def elliptical(r):
    """An EllipticalBody fed exactly the record's float32 elements: mean
    anomaly at the record's epoch, J2000 ecliptic, H and the slope G."""
    b = ephem.EllipticalBody()
    b._inc = r['inc']
    b._Om = r['node']
    b._om = r['w']
    b._a = r['a']
    b._e = r['e']
    b._M = r['m']
    b._epoch_M = ephem.Date(r['epoch'] - DJD)
    b._epoch = ephem.J2000
    b._H = r['h']
    # The program takes a slope outside 0..1 (some records hold small
    # negative ones) or one that is no number as the standard 0.15; a
    # record read without its slope gets 0.15 too.
    g = r.get('g', 0.15)
    b._G = g if 0.0 <= g <= 1.0 else 0.15
    return b
