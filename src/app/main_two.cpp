// quorble-two: two new balls a turn; a selected ball keeps looking around.
#include "app/run_program.h"

int main()
{
    quorble::RunProgram(quorble::TwoBallEdition);
}
