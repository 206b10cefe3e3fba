// Reading a decimal integer at the start of a text, bounded.
#ifndef KORVELIN_PLATFORM_TEXT_NUMBER_H
#define KORVELIN_PLATFORM_TEXT_NUMBER_H

// The decimal integer that text begins with (after white space, with an
// optional sign, as strtol reads it; what follows its digits is left
// unread).  Returns 1 with *value, and *end past its last digit when end
// is not null; 0 with nothing stored when no digit stands there or the
// number lies outside the range of an int.
int read_leading_int(const char *text, int *value, const char **end = nullptr);

#endif
