#pragma once
// Names for the cases of value-parameterised suites. ctest lists, filters and re-runs a case by
// its name, so a name says what the case is and stays the same from build to build.

#include <gtest/gtest.h>

#include <string>

// The name generator of suites whose cases carry a `name`.
struct CaseNameField {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};
