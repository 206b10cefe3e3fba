// Calendar dates and Julian Days, both ways, with B.C. years (no year 0)
// and the Gregorian switch (1582 Oct 4 is followed by Oct 15).
#ifndef KORVELIN_ASTRO_CALENDAR_H
#define KORVELIN_ASTRO_CALENDAR_H

enum { DATE_TIME_TEXT_SIZE = 48 };

extern const char *const month_names[13];   // [0] "???", then "Jan".."Dec"
extern const char *const day_names[7];      // 0 = "Sun" .. 6 = "Sat"

// Last text of format_julian_date or julian_day_to_date_parts, e.g.
// "Sat  1 Jan 00 12:00"; copy it right after the call.
extern char date_time_text[DATE_TIME_TEXT_SIZE];

// Julian Day (UT) of a calendar date: year historical (-1 = 1 B.C.),
// month 1..12, day of the month with its fraction (1.0 = first day, 0h).
double julian_day_from_date(int year, int month, double day);

// Date and time text of jd into date_time_text (and its time part into
// time_text); returns 0.
int format_julian_date(double jd);

// As format_julian_date with a four-digit A.D. year; returns the whole
// day, month, year (for B.C. the number shown before "B.C.") and the
// hours of the day through the pointers; returns 0.
int julian_day_to_date_parts(double jd, int *day, int *month, int *year, double *hours);

// Julian Day of a Gregorian calendar date at the given hours of the day.
double julian_day_from_gregorian_date(int day, int month, int year, double hours);

// Days since JD 2415020.0 of a calendar date into *days; returns 0.
int day_number_from_date(int month, double day, int year, double *days);

// Plain Gregorian date of jd (day, month, year, hours of the day from
// midnight); returns 0.
int julian_day_to_date_simple(double jd, int *day, int *month, int *year, double *hours);

// "Www dd Mmm yy h:mm" of jd into out (ASTRO_TEXT_SIZE bytes), e.g.
// "Sat  1 Jan 00 12:00".  Returns 0.
int format_date_time_long(char *out, double jd);

// "dd Mmm yyyy" into out (ASTRO_TEXT_SIZE bytes); a month outside 1..12
// shows "???".  Returns 0.
int format_date_dmy(char *out, int day, int month, int year);

#endif
