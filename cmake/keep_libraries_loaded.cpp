// Linked into sanitized programs only. What the graphics driver holds in its globals would count as leaked once it is
// unloaded, so nothing is.
extern "C" int dlclose(void* /*library*/) { return 0; }
