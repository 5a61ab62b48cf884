/*
 * Starts the game itself, with the default frame loop of `Program`.
 */
#include "app/Program.h"

int main(int argc, char** argv)
{
    return Vantrel::App::Program{"vantrel", "The client of an online idle cultivation game."}.Main(argc, argv);
}
