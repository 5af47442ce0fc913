/* Sanitizer builds only: shared objects stay loaded, so that leak reports name our code, not an unloaded driver. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
