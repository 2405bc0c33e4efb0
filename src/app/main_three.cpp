// quorble-three: three new balls a turn; a ball that looks up or down keeps looking so.
#include "app/run_program.h"

int main()
{
    quorble::RunProgram(quorble::ThreeBallEdition);
}
