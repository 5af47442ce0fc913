// The stand-in game server, run alone.
int main() { return 0; }
