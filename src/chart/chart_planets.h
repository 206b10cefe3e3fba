// The objects of the minor-planet store on the sky chart and in the
// telescope panel, the object under the chart cursor, and the object line
// the identifications share.
#ifndef KORVELIN_CHART_CHART_PLANETS_H
#define KORVELIN_CHART_CHART_PLANETS_H

struct BITMAP;  // Allegro's

enum {
    PLANET_INFO_TEXT_SIZE = 80,     // bytes of a format_planet_info buffer
    INFO_LINE_SIZE = 160,           // bytes of an information line
    INFO_PLANET_ROW = 27,           // text row of the object identification
    INFO_STAR_ROW = 26,             // text row of the star identification
    TRACK_COLOUR_OFFSET = 141,      // telescope: selected objects and tracks
    WHOLE_SKY_PLANET_SLOT = 10,     // colour slot of every whole-sky mark
    NAMED_PLANET_ZOOM = 7,          // from this zoom on marks carry names
    PLANET_HIT_PIXELS = 4           // cursor reach, each way
};

// Marks of every slot with a brightness level onto chart_bitmap: zoomed
// in, a plus sign of 3 pixels each way in the level's colour slot, with
// the name at (x + 4, y + 3) from zoom 7; on the whole-sky chart a plus
// sign for the major planets (slots 0..7) and a pixel for the others, all
// in slot 10.  x wraps by chart_px_per_circle at 0.  Returns how many
// were drawn.
int draw_planets_on_chart();

// What the telescope view hands draw_planets_in_panel: its panel and
// scales, and its two buttons (on when nonzero).
struct PLANET_PANEL {
    BITMAP *bitmap;         // the panel (a sub-bitmap of the chart)
    int w, h;               // panel size
    int centre_x, centre_y; // projection centre in panel pixels
    double px_per_rad;
    int px_per_circle;
    int north_flip;         // 1: latitude grows downwards
    int west_flip;          // 1: longitude grows to the right
    int show_names;         // planet-names button on
    int show_tracks;        // daily-movement button on
};

// Marks of every slot with a level inside the panel (the chart's
// projection centre): plus signs in the level's slot, or level + 141 for
// a minor planet of the user selection; the track to the next day's place
// in level + 141 (not when it would span a panel width or more); the name
// at (x + 4, y + 3).  Returns how many were drawn; 0 without a panel.
int draw_planets_in_panel(const PLANET_PANEL *panel);

// The slot of the object within 4 pixels of the chart cursor (the lowest
// such slot), or -1; slots without a level are passed over.  Writes the
// information line of text row 27 on draw_target: the object line, the
// date of chart_jd and " UT", or "   Planet not found.", in slot 10 over
// a box of slot 0 from x 0 to 480.
int identify_planet_at_cursor();

// An information line (the object or the star under the cursor) on text
// row `row` of the drawing target: the whole row cleared to colour slot 0,
// the text at 2 cells in, 3 pixels below the row's top (higher when the
// font needs it to stay within the row).  Returns 0.
int draw_info_line(int row, int colour, const char *text);

// The object line "%-6s %-16s %-10s %-12s %5.2f " of the number ("%4d",
// a blank when negative), the name (cut at 24 characters), right
// ascension ("hh mm ss"), declination ("+dd mm.m") and magnitude into out
// (PLANET_INFO_TEXT_SIZE bytes, cut to fit).  Returns 0.
int format_planet_info(char *out, int number, const char *name, const double *ra_hours,
                       const double *dec_deg, const double *mag);

// The last line identify_planet_at_cursor wrote (tests).
extern char planet_info_line[INFO_LINE_SIZE];

#endif
