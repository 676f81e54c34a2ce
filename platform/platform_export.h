#pragma once

// Marks what the platform library exports; everything else stays hidden. On Windows the library
// exports what it builds and its users import it.
#if defined(_WIN32)
#if defined(plumora_platform_EXPORTS)
#define PLATFORM_API __declspec(dllexport)
#else
#define PLATFORM_API __declspec(dllimport)
#endif
#else
#define PLATFORM_API __attribute__((visibility("default")))
#endif
