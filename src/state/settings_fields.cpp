// The settings field table, page by page.
#include "state/settings_fields.h"

#include "state/run_state.h"

// One row of each kind.  Rows a page does not list are hidden.
#define EDIT(label, type, var, post, help) {label, help, FIELD_EDIT, type, var, post}
#define SHOW(label, type, var, help) {label, help, FIELD_READ_ONLY, type, var, POST_NONE}
// Here var is a list number and not an integer entry. The integer that changes is named by that
// list's target: list 5 on the PLANET page drives set_ints[21]. The type stays VALUE_NONE because
// the kind already fixes the bank.
#define CHOICE(label, list, help) {label, help, FIELD_CHOICE, VALUE_NONE, list, POST_NONE}
// The kind alone selects set_toggles, so only the index is needed and the type stays VALUE_NONE.
#define TOGGLE(label, toggle, help) {label, help, FIELD_TOGGLE, VALUE_NONE, toggle, POST_NONE}
// The command code is stored as the row's kind, which is why command codes and row kinds must not
// share numbers. No bank entry belongs to the row, so var is 0.
#define COMMAND(label, cmd, post, help) {label, help, cmd, VALUE_NONE, 0, post}
// The text goes into help and the label stays empty, so a text row may hold 39 characters instead
// of the 15 a label allows.
#define TEXT(text) {"", text, FIELD_TEXT, VALUE_NONE, 0, POST_NONE}
// A hidden row that keeps a help text, a type and a bank index.
#define HIDDEN(type, var, help) {"", help, FIELD_HIDDEN, type, var, POST_NONE}

// Short names for the type column of the table below. The macros paste them unchanged into
// FIELD_DEF::type.
enum { D = VALUE_DECIMAL, I = VALUE_INTEGER, S = VALUE_STRING };

// Pages must stand in the order of PAGE_FILE to PAGE_OPTIONS, and a row's position is its screen
// zone, so inserting a row moves all those after it. Rows not listed are zero-initialised, which
// makes them FIELD_HIDDEN with empty texts. Selectable rows come first because callers treat them
// as rows 0..n-1. A literal too long for its array does not compile: "Numbered Asteroid or 50,000+
// for others" has 39 characters and just fits with its NUL. An entry may appear on two pages:
// set_doubles[20] and [21] are edited on both CATALOG and SKYMAP.
const FIELD_DEF settings_fields[9][SETTINGS_PAGE_ROWS] = {
    {   // FILE
        EDIT("ASTEROID FILE", S, 2, 0, "Start up file containing asteroid data."),
        EDIT("USER FILE  ", S, 3, 0, "Text file with User Asteroid data."),
        COMMAND("LOAD ASTEROIDS", CMD_LOAD_DATABASE, 0, "Load and recalculate Asteroid database."),
        EDIT("START ASTEROID", I, 4, 0, "Initial Asteroid to load from file."),
        EDIT("ASTEROID MAG", D, 37, 0, "Magnitude limit for asteroid display."),
        COMMAND("LOAD USER ", CMD_LOAD_USER, 0, "Load and recalculate Users Asteroids."),
        COMMAND("SAVE USER ", CMD_SAVE_USER, 0, "Save User asteroids in a text file."),
        SHOW("USER ASTEROIDS", I, 5, "Number of asteroids in user file."),
        EDIT("PROJECT NAME", S, 4, 0, "Name (8 characters) of the project."),
        COMMAND("LOAD PROJECT", CMD_LOAD_PROJECT, 0, "Load new Project configuration file."),
        COMMAND("SAVE PROJECT", CMD_SAVE_PROJECT, POST_SAVE_PROJECT,
                "Save current state in project file."),
    },
    {   // LOCATION
        EDIT("OBSERVATORY", I, 6, POST_SELECT_PLACE, "File Entry number for Observatories"),
        EDIT("OBS. CODE", I, 7, 0, "Observatory code assignment."),
        EDIT("LOCATION ", S, 5, 0, "Description or Name of Observatory."),
        EDIT("CITY", S, 6, 0, "Location within a Country or State."),
        EDIT("COUNTRY", S, 7, 0, "Says it all, really."),
        EDIT("WEST LONGITUDE", D, 12, 0, "Geographic Longitude Westward (East -)."),
        EDIT("LATITUDE", D, 13, 0, "Geographic Latitude North +, South -."),
        EDIT("TIME ZONE Hrs", D, 14, 0, "Hours AHEAD of GMT (eg. Australia +10)"),
        EDIT("JULIAN DAY #", D, 15, POST_APPLY_JD, "Julian Day Number used for Calculation."),
        COMMAND("SYSTEM CLOCK", CMD_CLOCK_TO_JD, 0, "Use Local time for asteroid positions."),
        EDIT("YEAR", I, 14, 0, "Select YEAR for calculations "),
        EDIT("MONTH", I, 15, 0, "Select the MONTH for calculation."),
        EDIT("DAY", I, 16, 0, "The DAY of the month for calculations."),
        EDIT("HOUR (local)", I, 17, 0, "HOUR of the day in local time. "),
        EDIT("MINUTE", I, 18, 0, "This MINUTE for updated calcs."),
        COMMAND("MAKE MY DAY", CMD_DATE_TO_JD, 0, "Use the selected Date/Time for Calcs."),
        TEXT("Press F2 after editing"),
        TEXT("to save the new location"),
        TEXT("on the disk and reset"),
        TEXT("the default time & place."),
    },
    {   // CATALOG
        EDIT("FILE NUMBER", I, 8, POST_SELECT_STAR, "Star number in database."),
        EDIT("STAR NUMBER", I, 9, POST_FIND_STAR, "PPM or HIP number of this Star."),
        EDIT("R.A. HRS", D, 16, 0, "Right Ascension (2000) of Star."),
        EDIT("DECLINATION", D, 17, 0, "Declination (degrees) of the star."),
        EDIT("MAGNITUDE", D, 18, 0, "Magnitude (visual) of the star."),
        EDIT("SPECTRUM", S, 8, 0, "Spectrum code (eg. G5) if known."),
        CHOICE("LIST FONT", 4, "Selects text font for star lists.  "),
        EDIT("R.A. CENTRE", D, 20, 0, "R. A. map centre coordinate."),
        EDIT("DEC CENTRE", D, 21, 0, "Declination central coordinate of Map"),
        HIDDEN(D, 19, "Limiting Magnitude for charted stars."),
        HIDDEN(VALUE_NONE, 2, "Display Sort: by CAT MAG or RA sequence"),
        HIDDEN(I, 10, "Select catalog magnitude to read."),
        HIDDEN(I, 3, "Star Projection, EQUATORIAL or NORMAL."),
    },
    {   // PLANET
        EDIT("FILE NUMBER", I, 1, POST_SELECT_PLANET, "Planet number in database."),
        EDIT("MP NUMBER", I, 2, POST_FIND_PLANET, "Numbered Asteroid or 50,000+ for others"),
        EDIT("PLANET NAME", S, 1, 0, "Name, what else?"),
        EDIT("BRIGHTNESS H", D, 1, 0, "Standard Magnitude H"),
        EDIT("MEAN ANOMALY", D, 2, 0, "Mean Anomaly at the EPOC day."),
        EDIT("ARG PERI", D, 3, 0, "Argument of Perihelion."),
        EDIT("ASC NODE", D, 4, 0, "Longitude of the Ascending Node."),
        EDIT("INCLINATION", D, 5, 0, "Orbital Inclination to the Ecliptic."),
        EDIT("ECCENTRICITY", D, 6, 0, "Orbital Eccentricity."),
        EDIT("DEG PER DAY", D, 7, 0, "Planet movement in degrees per day."),
        EDIT("SEMIMAJOR AXIS", D, 8, 0, "Semi Major Axis in AU (Dist. from Sun)"),
        EDIT("EPOC", I, 3, 0, "Reference DATE for orbital elements."),
        SHOW("PERIOD (YRS)", D, 9, "Orbital Period in years."),
        SHOW("PERI PASSAGE", D, 10, "Time of Perihelion passage (Julian Day)"),
        CHOICE("LIST FONT", 5, "Select text font for planet listing."),
        CHOICE("SORT BY", 1, "Display list sorted by CAT RA OPP MAG."),
    },
    {   // EPHEMERIS
        EDIT("NUMBER", I, 11, 0, "Number of observations in ephemeris."),
        EDIT("INTERVAL", D, 22, 0, "Interval (days) btween calculations."),
        EDIT("START JDAY", D, 23, 0, "Start Date (JD) of calculations."),
        EDIT("SAVE FILENAME", S, 9, 0, "Save ephemeris in a text file."),
        CHOICE("APPEND MODE", 6, "APPEND or OVERWRITE? the text file."),
        COMMAND("GENERATE EPHEM", CMD_GENERATE_EPHEMERIS, 0, "Generate an ephemeris for object."),
    },
    {   // SKYMAP
        CHOICE("ORIENTATION", 7, "Stars displayed with NORTH or SOUTH up?"),
        TOGGLE("COORDINATES", 9, "Enable/Disable RA/Dec coordinates."),
        TOGGLE("CONSTELLATION", 16, "Display Constellation names?"),
        TOGGLE("PLOT ASTEROID", 11, "Do we plot asteroids or not?"),
        TOGGLE("LOCK CURSOR", 15, "Dont let the mouse change my skymap!"),
        EDIT("R.A. CENTRE", D, 20, 0, "R. A. map centre coordinate."),
        EDIT("DEC CENTRE", D, 21, 0, "Declination central coordinate of Map"),
        HIDDEN(VALUE_NONE, 10, "Enable/Disable RA/Dec numerals."),
        HIDDEN(VALUE_NONE, 17, "Display Constellation boundaries"),
        HIDDEN(VALUE_NONE, 12, "Display position of Messier objects."),
        HIDDEN(VALUE_NONE, 13, "Plot position of selected NGC objects."),
        HIDDEN(VALUE_NONE, 14, "Identify stars less than 25 lightyears."),
    },
    {   // TELESCOPE
        TOGGLE("SCOPE ENABLE", 6, "Enable the Telescope view box."),
        EDIT("APERTURE mm", D, 24, 0, "Size of Main mirror or Object Glass"),
        EDIT("FOCAL LENGTH ", D, 26, 0, "Length of the Focal Length length."),
        EDIT("SCOPE RA Hr", D, 27, 0, "Where the telescope is pointed at."),
        EDIT("SCOPE DEC deg", D, 28, 0, "Where the telescope is in Declination."),
        COMMAND("SCOPE GOTO", CMD_SCOPE_GOTO, 0, "Display the view at the above location."),
        TOGGLE("CCD ENABLE", 7, "Enable display of CCD viewing area."),
        EDIT("CCD NUMBER", I, 31, POST_SELECT_CCD, "CCD device number in database."),
        EDIT("CCD TYPE", S, 12, 0, "Brand name and model of CCD device."),
        EDIT("CCD CHIP", S, 13, 0, "CCD sensor type or chip name."),
        EDIT("CCD SIZE H mm", D, 29, 0, "Horizontal length of ccd chip in mm."),
        EDIT("CCD SIZE V mm", D, 30, 0, "Vertical size of imaging area in mm."),
        EDIT("No. PIXELS H", I, 32, 0, "Horizontal size in pixels of ccd chip."),
        EDIT("No. PIXELS V", I, 33, 0, "Vertical pixels of imaging area."),
        EDIT("CCD FOV H min", D, 31, 0, "Field of View (East-West) in arcmin."),
        EDIT("CCD FOV V min", D, 32, 0, "Field of View (North-South) arc min."),
    },
    {   // APPULSE
        EDIT("APPULSE NUMBER", I, 19, 0, "Item number in list of appulses."),
        EDIT("DISTANCE Deg.", D, 38, 0, "Object distance threshhold (degrees)."),
        TOGGLE("ENABLE ZONE", 5, "Enable display of separation zone area"),
        COMMAND("GENERATE", CMD_GENERATE_APPULSES, 0, "Generate a list of Planet/Star appulses"),
    },
    {   // OPTIONS
        TOGGLE("SAVE AS PCX", 3, "Enable saving as a 256 colour PCX file."),
        TOGGLE("SAVE AS TGA", 4, "Enable saving as 24-bit TGA files."),
        EDIT("PROGRAM SKIN", S, 0, 0, "The name of the SKIN - NO extension!"),
        COMMAND("LOAD NEW SKIN", CMD_LOAD_SKIN, 0, "Load the new SKIN from the disk."),
    },
};

// The array is declared with a literal 9, but settings_field checks pages against
// SETTINGS_PAGE_COUNT. If the two drifted apart, that check could admit a page beyond the table,
// so a mismatch stops the build.
static_assert(sizeof(settings_fields) / sizeof(settings_fields[0]) == SETTINGS_PAGE_COUNT,
              "one column of rows per settings page");

// The pointer refers to the constant table itself, so it stays valid for the whole run and the
// caller frees nothing.
const FIELD_DEF *settings_field(int page, int row)
{
    // The page test matters in normal use too, since current_page can be PAGE_NONE (-1) or
    // PAGE_CHART (9), and neither has rows here.
    if (page < 0 || page >= SETTINGS_PAGE_COUNT || row < 0 || row >= SETTINGS_PAGE_ROWS)
        return nullptr;
    return &settings_fields[page][row];
}

// The row comes by reference, so a nullptr from settings_field must be turned away before the
// call, as count_selectable_rows does.
int field_is_selectable(const FIELD_DEF &field)
{
    // Only the kind decides, not the label. Read-only and command rows therefore count as
    // selectable, and rows left out of the table do not, because their kind is 0.
    return field.kind != FIELD_HIDDEN && field.kind != FIELD_TEXT;
}

// Looks at all 20 rows instead of stopping at the first gap. The count names the range 0..n-1 only
// because the table lists selectable rows first: LOCATION has 16 of them followed by four text
// lines, so its result is 16 and its last selectable row is 15.
int count_selectable_rows(int page)
{
    int n = 0;
    for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r) {
        const FIELD_DEF *f = settings_field(page, r);
        // For a page outside the table each lookup gives nullptr, so the count stays 0 without a
        // separate page check.
        if (f && field_is_selectable(*f))
            ++n;
    }
    return n;
}

// The result is never null and points either into the constant table or to a literal, so callers
// can draw it without a test but must not change or free it.
const char *settings_field_text(int page, int row, int which)
{
    const FIELD_DEF *f = settings_field(page, row);
    if (!f)
        return "";
    // Any value of which other than 0 selects the help text. A hidden row answers too: page 2, row
    // 9 has an empty label but still returns its magnitude help line, while an unlisted row gives
    // "" for both.
    return which == 0 ? f->label : f->help;
}
