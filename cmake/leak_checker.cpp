// Linked into sanitized programs only, so that the leak checker gets along with the graphics driver.

// What the driver holds in its globals would count as leaked once it is unloaded, so nothing is.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The checker guesses where the thread-local data of a loaded library ends, and can crash on a wrong guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
