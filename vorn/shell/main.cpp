// The program: its application object and the window layer's main loop.
#include "shell/app/vorn_app.h"

namespace {

CVornApp theApp;

}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
