#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised test by its name member, so that ctest, --gtest_filter and a
// failure say which case it is.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };
