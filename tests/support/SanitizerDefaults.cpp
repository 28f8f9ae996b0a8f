// Read by the address sanitizer's run-time before main. Its leak check crashes at exit on the
// dynamic TLS blocks of the GL driver that EGL loads (it walks a block of garbage bounds), so it
// does not track them; the game's own libraries are loaded at start-up and keep static TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
