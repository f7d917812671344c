#pragma once

#include <corerun/corerun.hpp>

#include <cstdint>
#include <string>

// A host class with an attribute of every declared type and routines with every parameter and
// result kind, written for the tests.
struct Sample : corerun::Object {
    std::int32_t integer = -7;
    bool boolean = true;
    char character = '\xE9';
    float real = 1.5f;
    double dbl = 2.75;
    double large = 1e12;
    std::string text = "abc";
    Sample* other = nullptr;
    corerun::Array<double> weights{1, {0.5, 0.25}};
    // What the last routine call received, spelled out.
    std::string received;
    inline static std::int32_t shared = 0;
};

// A class outside SAMPLE's lineage.
struct Unrelated : corerun::Object {
    std::int32_t count = 1;
};

// Registers SAMPLE and UNRELATED once per process.
void register_sample_classes();
