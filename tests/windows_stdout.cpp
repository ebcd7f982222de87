// Linked into every test program of a Windows build: standard output in binary mode, as
// falbrin-cli has it. ctest reads a program's list of cases line by line, and the C runtime's
// text mode would put a CR before every line feed, and so into the names of the cases.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

[[maybe_unused]] const int kStdoutMode = _setmode(_fileno(stdout), _O_BINARY);

}  // namespace
