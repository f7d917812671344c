#pragma once

#include <tuple>

namespace corerun::detail {

// Result and parameters of a routine given as a lambda, a function pointer or a member
// function pointer; a member function takes its object as the first parameter.
template <typename Operator>
struct CallOperator;
template <typename R, typename C, typename... A>
struct CallOperator<R (C::*)(A...) const> {
    using Result = R;
    using Parameters = std::tuple<A...>;
};
template <typename R, typename C, typename... A>
struct CallOperator<R (C::*)(A...)> {
    using Result = R;
    using Parameters = std::tuple<A...>;
};

template <typename F>
struct Signature : CallOperator<decltype(&F::operator())> {};
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Parameters = std::tuple<A...>;
};
template <typename R, typename C, typename... A>
struct Signature<R (C::*)(A...)> {
    using Result = R;
    using Parameters = std::tuple<C&, A...>;
};
template <typename R, typename C, typename... A>
struct Signature<R (C::*)(A...) const> {
    using Result = R;
    using Parameters = std::tuple<const C&, A...>;
};

}  // namespace corerun::detail
