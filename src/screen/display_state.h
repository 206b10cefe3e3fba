// The display state of the whole screen: the telescope view's colour
// switch (normal, red, grey, inverted) applied to everything drawn.
#ifndef KORVELIN_SCREEN_DISPLAY_STATE_H
#define KORVELIN_SCREEN_DISPLAY_STATE_H

// Display state 0..3 (set_display_state) for the whole screen: the title
// colour, the panels' colours, the skinned widgets and the pointer follow
// it; what is on the screen is the caller's to draw again.  Returns 0, or
// -1 for a state outside 0..3 (nothing changes).
int change_display_state(int state);

#endif
