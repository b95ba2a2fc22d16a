// Linked into every sanitized program, so that the leak check reports our leaks and not the system's.

// The graphics driver keeps memory in its globals, which would count as leaked if it were unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL connects to the desktop's message bus, whose library never frees all it took.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The leak check at exit misreads the thread storage that libraries loaded at run time, such as the
// graphics driver, set up on first use, and stops; so the sanitizer does not follow that storage.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
