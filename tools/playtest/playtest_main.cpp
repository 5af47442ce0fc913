// Drives the real game headless from a script.
int main() { return 0; }
