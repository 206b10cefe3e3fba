// The display state of the whole screen.
#include "screen/display_state.h"

#include "screen/colours.h"
#include "screen/frame.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/skin/widgets.h"

// Sets the display state, then refreshes title, panel colours, widget bitmaps and pointer sprite;
// a refused state returns before any refresh.
int change_display_state(int state)
{
    if (set_display_state(state) != 0)
        return -1;
    prepare_title_text();
    retake_panel_colours();
    build_widget_bitmaps();
    repaint_pointer_sprite();
    return 0;
}
