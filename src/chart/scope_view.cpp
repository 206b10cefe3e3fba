// The telescope view.  Until its panel is drawn it takes no keys and
// draws nothing.
#include "chart/scope_view.h"

int run_scope_view(int key)
{
    (void)key;
    return 0;
}
