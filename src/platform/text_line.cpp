/*
 * Consumes a line byte by byte up to its LF, even when the buffer is already full.
 */
#include "platform/text_line.h"

int read_line(FILE *f, char *line, int size)
{
    int length = 0;
    line[0] = '\0';
    for (;;) {
        int c = std::fgetc(f);
        if (c == EOF) {
            line[length] = '\0';
            return 0;
        }
        if (c == '\n')
            break;
        if (c == '\r')
            continue;
        if (length < size - 1)
            line[length++] = (char)c;
    }
    line[length] = '\0';
    if (std::feof(f))
        return 0;
    if (length == 0 || line[0] == '\0')
        return 1;
    // A byte above 127 comes back negative: 0xE9 gives -23.
    return (signed char)line[0];
}
