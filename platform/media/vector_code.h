#pragma once

// Marks a hot loop to be compiled for wide vector units too; the loader picks the version. The
// sanitizers cannot run that early.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define VECTOR_CODE [[gnu::target_clones("avx2", "default")]]
#else
#define VECTOR_CODE
#endif
