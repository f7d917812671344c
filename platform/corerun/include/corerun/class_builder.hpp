/*
 * Turns C++ callables and data members into the type-erased attribute and routine definitions that
 * the registry keeps. define registers the class and returns a ClassBuilder bound to it; the
 * builder wraps what it is given in closures that find the object, unpack the Values, invoke the
 * callable and pack its result. Kinds are worked out from the C++ types at compile time, so an
 * unsupported type stops the build, while a duplicate name shows only at registration. Parents
 * have to be defined before their children.
 */
#pragma once

#include <corerun/detail/members.hpp>
#include <corerun/detail/signature.hpp>
#include <corerun/detail/value.hpp>
#include <corerun/object.hpp>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace corerun {

namespace detail {

// The object a feature is called on. A class reached through a virtual base cannot be
// static_cast to, so it is found by its dynamic type.
template <typename T>
T& host_object(Object* target) {
    // The test is false when T reaches Object through a virtual base, since that static_cast is
    // ill-formed. The static_cast branch relies on the caller to pass a non-null object that
    // really is a T; the dynamic_cast branch throws std::bad_cast for an object that is not.
    if constexpr (requires { static_cast<T*>(target); })
        return static_cast<T&>(*target);
    else
        return dynamic_cast<T&>(*target);
}

// Object pointers pass this test, because their kind is reference; Kind::pointer stands only for
// the raw number pointers.
template <typename V>
constexpr bool is_attribute_type = kind_of<V> != Kind::none&& kind_of<V> != Kind::pointer;

template <typename T, typename R, typename F, typename... P, std::size_t... I>
Value call_routine(F& function, Object* target, std::span<Value> arguments,
                   std::index_sequence<I...>) {
    // decltype(auto) keeps a returned reference a reference, so a string answered by const
    // reference is copied once, into the Value. Converted arguments are temporaries that live
    // until the call ends; a parameter that is a non-const lvalue reference cannot bind to one and
    // does not compile.
    auto call = [&]() -> decltype(auto) {
        if constexpr (std::is_void_v<T>)
            return std::invoke(function, from_value<std::remove_cvref_t<P>>(arguments[I])...);
        else
            return std::invoke(function, host_object<T>(target),
                               from_value<std::remove_cvref_t<P>>(arguments[I])...);
    };
    // A void result cannot be passed to to_value, so a procedure answers the empty Value, whose
    // std::monostate matches Kind::none.
    if constexpr (std::is_void_v<R>) {
        call();
        return {};
    } else {
        return to_value(call());
    }
}

// T is the class of the object the routine is called on; void for a static routine.
template <typename T, typename R, typename... P, typename F>
RoutineDefinition make_routine(std::string_view name, F function) {
    static_assert(sizeof...(P) <= max_parameters, "a routine takes at most 31 parameters");
    RoutineDefinition routine;
    routine.name = name;
    // read_arguments reads a call's arguments by this list and call_routine unpacks them by P, so
    // both must keep the same order.
    routine.parameters = {kind_of<P>...};
    static_assert(std::is_void_v<R> || kind_of<R> != Kind::pointer, "routines answer no pointers");
    routine.is_static = std::is_void_v<T>;
    // The closure is mutable because call_routine takes F&, which also lets a callable keep state
    // between calls. std::function needs a copyable target, so a callable that can only be moved
    // does not compile.
    routine.invoke = [function = std::move(function)](Object* target,
                                                      std::span<Value> arguments) mutable {
        return call_routine<T, R, F, P...>(function, target, arguments,
                                           std::index_sequence_for<P...>{});
    };
    return routine;
}

template <typename T, typename Result, typename Parameters>
struct InstanceRoutine;
// Splits the object off the front of the signature, where Signature puts it for member functions
// and where lambdas name it themselves. For Array's from_c the list is Array&, const
// std::int32_t*, std::int32_t, and the routine declares two parameters: a pointer and an integer.
template <typename T, typename Result, typename Self, typename... P>
struct InstanceRoutine<T, Result, std::tuple<Self, P...>> {
    // Self may be a base of T, so a member function inherited from that base can be registered for
    // T. An object taken by value or by pointer is refused here.
    static_assert(std::is_lvalue_reference_v<Self> &&
                      std::is_base_of_v<std::remove_cvref_t<Self>, T>,
                  "an instance routine takes its object first, by reference");
    template <typename F>
    static RoutineDefinition make(std::string_view name, F function) {
        return make_routine<T, Result, P...>(name, std::move(function));
    }
};

template <typename Result, typename Parameters>
struct StaticRoutine;
// Nothing is split off here: the whole signature becomes table parameters, and void in place of T
// tells make_routine and call_routine that there is no object.
template <typename Result, typename... P>
struct StaticRoutine<Result, std::tuple<P...>> {
    template <typename F>
    static RoutineDefinition make(std::string_view name, F function) {
        return make_routine<void, Result, P...>(name, std::move(function));
    }
};

}  // namespace detail

// Adds the features of one registered class. Getters, setters and routines take the object by
// reference first (static ones take none); what they throw becomes the table's pending
// exception "<CLASS>.<feature>: <what()>".
template <typename T>
class ClassBuilder {
public:
    explicit ClassBuilder(detail::HostClass& host_class) : class_(&host_class) {}

    // V comes from the getter alone, so the setter's parameter must accept what the getter
    // answers. A getter that returns const std::string& gives V = std::string.
    template <typename Get, typename Set>
    ClassBuilder& attribute(std::string_view name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get&, T&>>;
        detail::AttributeDefinition attribute = readable(name, std::move(get));
        attribute.set = [set = std::move(set)](Object* target, detail::Value& value) mutable {
            std::invoke(set, detail::host_object<T>(target), detail::from_value<V>(value));
        };
        // The definition is moved away here, so its setter has to be in place by now.
        detail::add_attribute(*class_, std::move(attribute));
        return *this;
    }

    // A read-only attribute: assignments through the table fail.
    template <typename Get>
    ClassBuilder& attribute(std::string_view name, Get get) {
        detail::add_attribute(*class_, readable(name, std::move(get)));
        return *this;
    }

    // A data member: values are read and assigned; an object member is a read-only reference.
    template <typename M>
    requires std::is_object_v<M> ClassBuilder& attribute(std::string_view name, M T::*member) {
        // The constraint on M keeps member functions out of this overload, so a const member
        // function pointer is taken as a getter instead. A member that is itself an Object is
        // handed out by address and is valid only while its owner lives. A member that is a
        // pointer to an object takes the other branch and can be reassigned.
        if constexpr (std::is_base_of_v<Object, M>)
            return attribute(name, [member](T& object) { return &(object.*member); });
        else
            return attribute(
                name, [member](const T& object) -> const M& { return object.*member; },
                [member](T& object, M value) { object.*member = std::move(value); });
    }

    // The signature is read from the type of F, so a callable whose operator() is overloaded or a
    // template, such as a generic lambda, has no single signature and does not compile.
    template <typename F>
    ClassBuilder& routine(std::string_view name, F function) {
        using S = detail::Signature<F>;
        detail::add_routine(
            *class_, detail::InstanceRoutine<T, typename S::Result, typename S::Parameters>::make(
                         name, std::move(function)));
        return *this;
    }

    template <typename Get, typename Set>
    ClassBuilder& static_attribute(std::string_view name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get&>>;
        detail::AttributeDefinition attribute = static_readable(name, std::move(get));
        // The unnamed object parameter only makes the closure fit the same std::function type as
        // an instance setter; its value is ignored.
        attribute.set = [set = std::move(set)](Object*, detail::Value& value) mutable {
            std::invoke(set, detail::from_value<V>(value));
        };
        detail::add_attribute(*class_, std::move(attribute));
        return *this;
    }

    // A read-only static attribute: assignments through the table fail.
    template <typename Get>
    ClassBuilder& static_attribute(std::string_view name, Get get) {
        detail::add_attribute(*class_, static_readable(name, std::move(get)));
        return *this;
    }

    // A lambda taking one std::int32_t declares one integer parameter here, while routine would
    // refuse it for not taking the object first.
    template <typename F>
    ClassBuilder& static_routine(std::string_view name, F function) {
        using S = detail::Signature<F>;
        detail::add_routine(*class_,
                            detail::StaticRoutine<typename S::Result, typename S::Parameters>::make(
                                name, std::move(function)));
        return *this;
    }

private:
    template <typename V>
    static detail::AttributeDefinition declared(std::string_view name, bool is_static) {
        static_assert(detail::is_attribute_type<V>, "attributes hold values, not pointers");
        detail::AttributeDefinition attribute;
        attribute.name = name;
        attribute.kind = detail::kind_of<V>;
        attribute.is_static = is_static;
        return attribute;
    }

    template <typename Get>
    static detail::AttributeDefinition static_readable(std::string_view name, Get get) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get&>>;
        detail::AttributeDefinition attribute = declared<V>(name, true);
        attribute.get = [get = std::move(get)](Object*) mutable {
            return detail::to_value(std::invoke(get));
        };
        return attribute;
    }

    // V is derived just as in attribute, so the declared kind and the setter's from_value<V>
    // agree; change the two together.
    template <typename Get>
    static detail::AttributeDefinition readable(std::string_view name, Get get) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get&, T&>>;
        detail::AttributeDefinition attribute = declared<V>(name, false);
        attribute.get = [get = std::move(get)](Object* target) mutable {
            return detail::to_value(std::invoke(get, detail::host_object<T>(target)));
        };
        return attribute;
    }

    // Not owned: the class must outlive the builder. Chained calls return the same builder, so
    // their features land in this one class.
    detail::HostClass* class_;
};

// Registers T under its host name, with Parent's class as its parent (Object: no parent); the
// parent must be registered first. Names compare without regard to case; a generic class is
// named as the Eiffel run time names it, e.g. "HASH_TABLE[_INTEGER, STRING]".
template <typename T, typename Parent = Object>
ClassBuilder<T> define(std::string_view name) {
    static_assert(std::is_base_of_v<Object, T>, "a host class derives from corerun::Object");
    // std::is_base_of also holds for a class and itself, so T as its own parent needs the second
    // test.
    static_assert(std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>,
                  "the parent is a base class of T");
    // Object cannot be registered through define, having no parent class to name, so it is passed
    // as null rather than as a type that add_class would fail to find.
    const std::type_info* parent = std::is_same_v<Parent, Object> ? nullptr : &typeid(Parent);
    return ClassBuilder<T>(detail::add_class(name, typeid(T), parent));
}

}  // namespace corerun
