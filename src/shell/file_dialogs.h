// The boxes through which the place and project code asks its questions
// and reports its file errors: the dialogs of screen/dialog.h, behind
// pointers that tests point at recorders of their own.
#ifndef KORVELIN_SHELL_FILE_DIALOGS_H
#define KORVELIN_SHELL_FILE_DIALOGS_H

// ask_yes_no: the answer upper-cased, 'Y' for yes.
extern int (*ask_file_question)(const char *text);

// show_error: the key that closed the box, upper-cased (Enter gives 13).
extern int (*show_file_error)(const char *text);

// Back to the real dialogs.
void reset_file_dialogs();

#endif
