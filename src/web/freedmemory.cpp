#include "freedmemory.h"

#include <cstdlib> // which tells whether the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
