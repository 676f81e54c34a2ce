#pragma once

#include "platform/resources.h"

// Returns this module's own instance handle; its resources joined the search chain at load.
platform::HINSTANCE ModuleInstance();
