// The telescope view: the magnified, skinned panel inside the sky chart.
#ifndef KORVELIN_CHART_SCOPE_VIEW_H
#define KORVELIN_CHART_SCOPE_VIEW_H

// Applies the key code of the chart pass (0 on a pass without a key),
// places the panel and draws the whole view into the chart bitmap.
// Returns 0.  The sky chart calls it on every pass while the telescope
// view is enabled.
int run_scope_view(int key);

#endif
