// How the sanitizers run, in a build that has them.
#ifdef VARKO_SANITIZE

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// A program that only starts SDL's video on X11 and quits it again loses this one buffer too.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
/// The leak check's own record of dynamic thread-local storage can hold a nonsense range with this C library, and it
/// then crashes as the program ends. Without that record the blocks are still found, through the threads' tables.
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }

/// Keeps every library loaded. The graphics driver holds tables in its globals for as long as the process lives, and
/// they would count as leaks once those globals were unmapped.
int dlclose(void* /*library*/) { return 0; }
}

#endif
