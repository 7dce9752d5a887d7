// Fontconfig keeps its font caches behind encoded offsets that the leak checker cannot follow,
// and pango fills them on a thread of its own: what they hold is left out of leak reports of
// every program that draws text.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
