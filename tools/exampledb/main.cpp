// Writes the example permanent database: vorn_example_database examples/tarn_valley.sqlite
#include <cstdio>

#include "example_database.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file.sqlite>\n", argv[0]);
    return 2;
  }
  CString error;
  if (!MakeExampleDatabase(argv[1], &error)) {
    std::fprintf(stderr, "%s\n", error.GetString());
    return 1;
  }
  return 0;
}
