#pragma once

// Marks the host interface: the five plain functions and the extension class. All else is hidden.
// A Windows host reaches the class only through the functions' pointers, so the DLL exports those
// alone: without a mark the linker would export every symbol.
#if defined(_WIN32)
#define PLUMORA_API __declspec(dllexport)
#define PLUMORA_CLASS_API
#else
#define PLUMORA_API __attribute__((visibility("default")))
#define PLUMORA_CLASS_API PLUMORA_API
#endif
