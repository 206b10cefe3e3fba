// The help compiler: the plain-text help source into a help file image.
//
// Source syntax, one directive or text line a line:
//   # ...                   a comment (a line that starts with '#')
//   @topic NAME             starts a topic; topics are numbered in the
//                           order they appear, the first one 0
//   @title TEXT             the topic's title
//   @context PAGE ROW...    the topic opens for these rows of a settings
//                           page (FILE, LOCATION, CATALOG, PLANET,
//                           EPHEMERIS, SKYMAP, TELESCOPE, APPULSE, OPTIONS
//                           or 0..8; rows 0..19)
//   @link NAME              the next link position leads to topic NAME;
//                           "@link -" leaves the position empty
//   any other line          a line of the topic's text; blank lines at
//                           the end of a topic are dropped
// A topic without text lines shows topic 0's lines.
//
// Everything that would not fit the file's fields is refused with the
// number of the source line that causes it: more than 220 topics, a
// topic without a title, a title or line longer than 79 characters or
// holding a character outside printable ASCII, more than 32767 lines in
// a topic, a file larger than the reader takes, a link to an unknown
// topic or to topic 0, more than three links, a context row outside the
// table, given twice or given to topic 0.
#ifndef KORVELIN_CONVERT_HELP_COMPILER_H
#define KORVELIN_CONVERT_HELP_COMPILER_H

#include <string>
#include <vector>

#include "screen/help_file.h"

struct HELP_COMPILED {
    std::vector<HELP_SOURCE_TOPIC> topics;
    std::vector<std::string> names;   // the NAME of each topic
    std::vector<int> context;         // HELP_CONTEXT_USED entries
    int error_line = 0;               // 1-based source line of a refusal
    std::string error;                // what was refused
};

// Compiles source text.  Returns 0, or -1 with error_line and error set.
int compile_help_source(const std::string &text, HELP_COMPILED *out);

// The help file image of a compiled source.
std::vector<unsigned char> help_file_bytes(const HELP_COMPILED &compiled);

#endif
