// All of the astronomical routines.
#ifndef KORVELIN_ASTRO_ASTRO_H
#define KORVELIN_ASTRO_ASTRO_H
#include "astro/units.h"
#include "astro/calendar.h"
#include "astro/texts.h"
#include "astro/sidereal.h"
#include "astro/orbit.h"
#include "astro/precession.h"
#include "astro/sun_chart.h"
#include "astro/major_planets.h"
#include "astro/kepler.h"
#include "astro/nutation.h"
#include "astro/ecliptic.h"
#include "astro/sun.h"
#include "astro/moon.h"
#endif
