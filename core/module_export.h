#pragma once

// Marks the host interface: the five plain functions and the extension class. All else is hidden.
#define PLUMORA_API __attribute__((visibility("default")))
