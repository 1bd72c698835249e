// Linked into sanitized programs only, to keep the system's libraries out of the leak check.

// The graphics driver holds a little memory in globals. Unloaded before the check, it would seem to have lost it.
extern "C" int dlclose(void*) { return 0; }

// D-Bus, which SDL starts along with the video, loses a buffer of its own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
