#pragma once

#include <memory>
#include <string>

// The system's name of an element type, used in the generating type names of failures.
template <class T>
struct TYPE_NAME {
    static std::string name() { return T::type_name(); }
};

template <>
struct TYPE_NAME<int> {
    static std::string name() { return "INTEGER"; }
};

template <>
struct TYPE_NAME<std::string> {
    static std::string name() { return "STRING"; }
};

template <>
struct TYPE_NAME<double> {
    static std::string name() { return "DOUBLE"; }
};

template <>
struct TYPE_NAME<char> {
    static std::string name() { return "CHARACTER"; }
};

// A shared element goes by the name of what it shares.
template <class T>
struct TYPE_NAME<std::shared_ptr<T>> {
    static std::string name() { return TYPE_NAME<T>::name(); }
};
