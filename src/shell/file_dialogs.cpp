// The question and error boxes of the place and project code.
#include "shell/file_dialogs.h"

#include "screen/dialog.h"

int (*ask_file_question)(const char *text) = ask_yes_no;
int (*show_file_error)(const char *text) = show_error;

void reset_file_dialogs()
{
    ask_file_question = ask_yes_no;
    show_file_error = show_error;
}
