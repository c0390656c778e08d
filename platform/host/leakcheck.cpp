// What the leak check of a sanitizer build passes over, in the server and in the test programs.
#ifdef __SANITIZE_ADDRESS__

/// Qt's offscreen platform never frees its screen.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
