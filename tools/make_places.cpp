// Writes the shipped observatory list (place.txt) and the default project
// (kvl001.CFG) into a directory, through the program's own writers.
//
// The places are observatories of the Minor Planet Center's list of
// observatory codes, with the longitude (degrees east of Greenwich) and
// the parallax constants rho cos(phi') and rho sin(phi') as published
// there.  Each becomes west longitude (east negative) and geodetic
// latitude on the WGS84 ellipsoid; the time zone is the site's standard
// time, hours ahead of Greenwich.  The default project is the settings
// at program start with the first place (Greenwich) and the first minor
// planet of the database in DIRECTORY (kvldat.bin) selected, the chart's
// grid, constellations and minor planets shown, so that a first start
// shows a whole sky chart, and every page ready for use: a telescope and
// camera, an appulse distance, and an ephemeris from the date the project
// is made.  That date is fixed (PROJECT_MADE_ON), not the clock's, so
// every run gives the same bytes.
//
// usage: make_places DIRECTORY
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "astro/calendar.h"
#include "astro/sidereal.h"
#include "chart/ccd_table.h"
#include "planets/current_planet.h"
#include "planets/planet_database.h"
#include "platform/paths.h"
#include "shell/file_dialogs.h"
#include "shell/places.h"
#include "shell/project.h"
#include "state/run_state.h"
#include "state/settings.h"

namespace {

struct MPC_SITE {
    int code;
    double east_longitude;  // degrees east of Greenwich, as the list gives it
    double rho_cos;         // rho cos(phi'), Earth equatorial radii
    double rho_sin;         // rho sin(phi')
    const char *name;       // at most 23 characters
    const char *locality;   // at most 23
    const char *country;    // at most 15
    double time_zone;       // standard time, hours ahead of Greenwich
};

// The Minor Planet Center's values, digit for digit.
const MPC_SITE SITES[] = {
    {0, 0.0000, 0.62411, +0.77873, "Greenwich", "London", "United Kingdom", 0},
    {24, 8.7216, 0.65211, +0.75570, "Heidelberg-Konigstuhl", "Heidelberg", "Germany", 1},
    {33, 11.71124, 0.630904, +0.773338, "Karl Schwarzschild Obs.", "Tautenburg", "Germany", 1},
    {46, 14.2881, 0.65922, +0.74965, "Klet Observatory", "Ceske Budejovice", "Czech Republic", 1},
    {557, 14.77961, 0.645250, +0.761529, "Ondrejov", "Ondrejov", "Czech Republic", 1},
    {511, 5.7157, 0.72140, +0.69034, "Haute Provence", "Saint-Michel", "France", 1},
    {493, 357.4542, 0.79753, +0.60182, "Calar Alto", "Almeria", "Spain", 1},
    {950, 342.1176, 0.87764, +0.47847, "La Palma", "Canary Islands", "Spain", 0},
    {71, 24.73782, 0.74803, +0.66185, "NAO Rozhen", "Smolyan", "Bulgaria", 2},
    {84, 30.3274, 0.50471, +0.86041, "Pulkovo", "St. Petersburg", "Russia", 3},
    {381, 137.62542, 0.812172, +0.581777, "Kiso Observatory", "Nagano", "Japan", 9},
    {413, 149.06608, 0.855595, -0.516262, "Siding Spring", "Coonabarabran", "Australia", 10},
    {568, 204.5278, 0.94171, +0.33725, "Maunakea", "Hawaii", "USA", -10},
    {675, 243.13746, 0.836357, +0.546831, "Palomar Mountain", "California", "USA", -8},
    {695, 248.40533, 0.849504, +0.526425, "Kitt Peak", "Arizona", "USA", -7},
    {703, 249.26736, 0.845311, +0.533211, "Catalina Sky Survey", "Arizona", "USA", -7},
    {711, 255.9785, 0.86114, +0.50731, "McDonald Observatory", "Texas", "USA", -6},
    {807, 289.1941, 0.86560, -0.49980, "Cerro Tololo", "Coquimbo", "Chile", -4},
    {809, 289.26626, 0.873440, -0.486052, "La Silla", "Coquimbo", "Chile", -4},
    {309, 289.59569, 0.909943, -0.414336, "Cerro Paranal", "Antofagasta", "Chile", -4},
};

// The date the default project is made: its ephemeris starts here, and
// its Julian Day and date fields hold this day at 0h (Greenwich time).
struct CALENDAR_DATE { int year, month, day; };
const CALENDAR_DATE PROJECT_MADE_ON = {2026, 12, 30};

// The default project's telescope and camera: a 200 mm f/5 reflector with
// an SBIG ST-7 (KAF-0400, 6.9 x 4.6 mm), a field of 23.7 x 15.8 arc
// minutes.
const double TELESCOPE_APERTURE_MM = 200.0;
const double TELESCOPE_FOCAL_LENGTH_MM = 1000.0;
const int CCD_CAMERA_ST7 = 23;

// Appulses within 0.2 degree (12 arc minutes): a pair that close fits in
// one frame of that camera, centred between the two.
const double APPULSE_DISTANCE_DEG = 0.2;

// A month of nightly ephemeris rows, overwriting its file on F2.
const int EPHEMERIS_ROWS = 30;
const double EPHEMERIS_INTERVAL_DAYS = 1.0;
const char EPHEMERIS_FILE[] = "ephem.txt";

// The minor planets of the start-up load.
const double START_MAGNITUDE_LIMIT = 14.0;

// WGS84.
const double EQUATORIAL_RADIUS_M = 6378137.0;
const double FLATTENING = 1.0 / 298.257223563;
const double PI = 3.14159265358979323846;

// Geodetic latitude (degrees) of the point with the parallax constants:
// the geocentric distance from the axis p and height above the equator z
// in metres, solved by fixed-point iteration on the latitude.
double geodetic_latitude(double rho_cos, double rho_sin)
{
    const double e2 = FLATTENING * (2.0 - FLATTENING);
    const double p = rho_cos * EQUATORIAL_RADIUS_M;
    const double z = rho_sin * EQUATORIAL_RADIUS_M;
    double phi = std::atan2(z, p * (1.0 - e2));
    for (int i = 0; i < 50; ++i) {
        double s = std::sin(phi);
        double n = EQUATORIAL_RADIUS_M / std::sqrt(1.0 - e2 * s * s);
        double h = p / std::cos(phi) - n;
        double next = std::atan2(z, p * (1.0 - e2 * n / (n + h)));
        if (std::fabs(next - phi) < 1e-15)
            return next * 180.0 / PI;
        phi = next;
    }
    return phi * 180.0 / PI;
}

// East longitude 0..360 as west longitude in (-180, 180], east negative.
double west_longitude(double east)
{
    double west = 0.0 - east;  // +0 for Greenwich, not -0
    while (west <= -180.0)
        west += 360.0;
    return west;
}

// The place writer reports a failure in a box that waits for a key; this
// tool has no screen, so the text goes to the error stream instead.
int print_file_error(const char *text)
{
    std::fprintf(stderr, "make_places: %s\n", text);
    return 13;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    set_data_directory(dir.c_str());
    show_file_error = print_file_error;

    reset_places();
    int count = 0;
    for (const MPC_SITE &s : SITES) {
        PLACE &p = places[count++];
        std::snprintf(p.name, sizeof p.name, "%s", s.name);
        std::snprintf(p.locality, sizeof p.locality, "%s", s.locality);
        std::snprintf(p.country, sizeof p.country, "%s", s.country);
        p.code = s.code;
        p.west_longitude = west_longitude(s.east_longitude);
        p.latitude = geodetic_latitude(s.rho_cos, s.rho_sin);
        p.time_zone = s.time_zone;
    }
    current_place = 0;
    if (write_place_txt() != 0) {
        std::fprintf(stderr, "cannot write %splace.txt\n", dir.c_str());
        return 1;
    }

    // The settings at program start, as the start-up sequence leaves them
    // before it loads the project, with the first place and the first
    // minor planet after the eight major planets, loaded as the start-up
    // loads the database.
    reset_settings();
    init_setting_limits();
    set_ints[SI_PLANET_LIST_FONT] = 1;
    set_ints[SI_STAR_LIST_FONT] = 1;
    set_ints[SI_PLANET_SLOT] = 8;
    const double made_jd = julian_day_from_gregorian_date(PROJECT_MADE_ON.day, PROJECT_MADE_ON.month,
                                                          PROJECT_MADE_ON.year, 0.0);
    time_jd = chart_jd = made_jd;
    if (load_default_planet_database() != 0 || select_current_planet(8) != 0) {
        std::fprintf(stderr, "cannot read the minor planets of %skvldat.bin\n", dir.c_str());
        return 1;
    }
    set_doubles[SD_MAG_LIMIT] = START_MAGNITUDE_LIMIT;
    set_toggles[ST_GRID] = 1;
    set_toggles[ST_CONSTELLATIONS] = 1;
    set_toggles[ST_MINOR_PLANETS] = 1;
    select_place(0);

    // The place's date and time fields: the day the project is made, 0h
    // local time at Greenwich (zone 0).
    set_doubles[SD_JULIAN_DAY] = made_jd;
    set_ints[SI_YEAR] = PROJECT_MADE_ON.year;
    set_ints[SI_MONTH] = PROJECT_MADE_ON.month;
    set_ints[SI_DAY] = PROJECT_MADE_ON.day;
    set_ints[SI_HOUR] = 0;
    set_ints[SI_MINUTE] = 0;

    // TELESCOPE: the camera's field at the telescope's focal length; the
    // CCD frame and the appulse circle stay off until C and F (or the
    // pages) turn them on.
    set_doubles[SD_APERTURE] = TELESCOPE_APERTURE_MM;
    set_doubles[SD_FOCAL_LENGTH] = TELESCOPE_FOCAL_LENGTH_MM;
    select_ccd_camera(CCD_CAMERA_ST7);
    set_doubles[SD_APPULSE_DISTANCE] = APPULSE_DISTANCE_DEG;

    // EPHEMERIS: GENERATE EPHEM works at once; APPEND MODE stays
    // "Overwrite", as the starting state shows it.
    set_ints[SI_EPHEM_COUNT] = EPHEMERIS_ROWS;
    set_doubles[SD_EPHEM_INTERVAL] = EPHEMERIS_INTERVAL_DAYS;
    set_doubles[SD_EPHEM_START] = made_jd;
    std::snprintf(set_strings[SS_EPHEM_FILE], SET_STRING_SIZE, "%s", EPHEMERIS_FILE);
    set_choice_results();

    std::string project = dir + "kvl001.CFG";
    if (write_project_file(project.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", project.c_str());
        return 1;
    }
    std::printf("%d places in %splace.txt, default project %s\n", count, dir.c_str(),
                project.c_str());
    return 0;
}
