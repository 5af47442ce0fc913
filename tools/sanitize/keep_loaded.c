/* Sanitizer builds only. Shared objects stay loaded, so that leak reports name our code, not an unloaded driver;
 * and the caches that the font and picture libraries keep for the life of the process are not leaks. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}

const char* __lsan_default_suppressions(void) {
  return "leak:libfontconfig.so\n"
         "leak:libpangoft2\n"
         "leak:libpango-1.0\n"
         "leak:libglib-2.0\n"
         "leak:libgobject-2.0\n"
         "leak:librsvg-2.so\n"
         "leak:libharfbuzz\n"
         "leak:libdbus-1.so\n";
}

const char* __lsan_default_options(void) { return "print_suppressions=0"; }
