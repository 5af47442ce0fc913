// The game's entry point.
#include <cstdio>
int main() {
  std::puts("sixfold");
  return 0;
}
