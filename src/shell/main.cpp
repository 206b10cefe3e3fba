// Program entry.
#include "shell/program.h"

// Hands the command line to run_program and exits with 0 once it returns.
int main(int argc, char **argv)
{
    run_program(argc, argv);
    return 0;
}
