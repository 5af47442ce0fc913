// The game's entry point.
#include "app/game.h"

int main(int argc, char** argv) { return sixfold::Game::Main(argc, argv); }
