// The chart target.
#include "chart/chart_target.h"

double cursor_ra = 12.0;
double cursor_dec = 0.0;
double chart_centre_ra = 12.0;
double chart_centre_dec = 0.0;
int cursor_x = 0;
int cursor_y = 0;

int set_chart_target(double ra_hours, double dec_deg)
{
    cursor_ra = ra_hours;
    chart_centre_ra = ra_hours;
    cursor_dec = dec_deg;
    chart_centre_dec = dec_deg;
    return 0;
}

void reset_chart_target()
{
    set_chart_target(12.0, 0.0);
    cursor_x = 0;
    cursor_y = 0;
}
