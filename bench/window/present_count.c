// Preloaded into the game to count its pictures: the game looks SDL up with dlsym, so the lookup of
// SDL_RenderPresent is answered with a wrapper that calls it and writes the monotonic clock in
// nanoseconds, one line a picture, to the file $PRESENT_LOG.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void* (*real_dlsym)(void*, const char*);
static void (*real_present)(void*);
static FILE* logf_;

static void counted_present(void* r) {
    real_present(r);
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    if (!logf_) {
        const char* p = getenv("PRESENT_LOG");
        logf_ = fopen(p ? p : "/tmp/present.log", "w");
    }
    if (logf_) fprintf(logf_, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
}

void* dlsym(void* handle, const char* name) {
    if (!real_dlsym) real_dlsym = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (!real_dlsym) real_dlsym = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    void* p = real_dlsym(handle, name);
    if (p && name && strcmp(name, "SDL_RenderPresent") == 0) {
        real_present = (void (*)(void*))p;
        return (void*)counted_present;
    }
    return p;
}
__attribute__((destructor)) static void done(void) { if (logf_) fclose(logf_); }
