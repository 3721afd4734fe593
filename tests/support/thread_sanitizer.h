// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the test runs under ThreadSanitizer, whose build runs our threads (the CD reader, the
// decoders) several times slower: tests that compare playing with the clock allow it more lag,
// never less strictness on the side that matters (sound is never ahead of the clock).

#if defined(__SANITIZE_THREAD__)
#define TONALIA_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TONALIA_UNDER_TSAN 1
#endif
#endif

#ifdef TONALIA_UNDER_TSAN
inline constexpr bool kUnderThreadSanitizer = true;
#else
inline constexpr bool kUnderThreadSanitizer = false;
#endif
