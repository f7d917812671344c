/*
 * Registers the Sample and Unrelated host classes with the runtime under the names SAMPLE and
 * UNRELATED, so tests can reach their members by name. Attributes bind to data members or to
 * getter and setter lambdas, and routines are small lambdas that compute an answer, hand back a
 * member's value or throw. take_all and nothing leave a trace in Sample::received, where a test
 * can see that the call arrived.
 */
#include "sample_class.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Renders the arguments in order, separated by spaces. A null reference becomes void and the
// receiver itself self; std::to_string prints six decimals, so 0.5 reads 0.500000.
std::string spelled(Sample& self, std::int32_t integer, bool boolean, char character, float real,
                    double dbl, const std::string& text, Sample* reference) {
    const std::string target = reference == nullptr ? "void"
                               : reference == &self ? "self"
                                                    : "other";
    return std::to_string(integer) + " " + (boolean ? "true" : "false") + " " + character + " " +
           std::to_string(real) + " " + std::to_string(dbl) + " " + text + " " + target;
}

// Ignores its index, so expanding it over a pack repeats std::int32_t once per index.
template <std::size_t>
using Integer = std::int32_t;

// Builds a routine with one integer parameter per index: index_sequence<0, 1, 2> gives a lambda of
// three. The trailing 0 in the fold makes an empty pack sum to 0.
template <std::size_t... I>
auto summing(std::index_sequence<I...>) {
    return [](Sample&, Integer<I>... values) { return (values + ... + 0); };
}

}  // namespace

void register_sample_classes() {
    // The static's initializer runs once, however many fixtures call this function, so neither
    // class is defined twice.
    static const bool registered = [] {
        corerun::define<Sample>("SAMPLE")
            .attribute("integer", &Sample::integer)
            .attribute("boolean", &Sample::boolean)
            .attribute("character", &Sample::character)
            .attribute("real", &Sample::real)
            .attribute("dbl", &Sample::dbl)
            .attribute("large", &Sample::large)
            .attribute("text", &Sample::text)
            .attribute("other", &Sample::other)
            .attribute("weights", &Sample::weights)
            .attribute("read_only", [](const Sample&) { return std::int32_t{5}; })
            .attribute(
                "broken",
                [](const Sample&) -> std::int32_t { throw std::runtime_error("no value"); },
                [](Sample&, std::int32_t) { throw std::runtime_error("no place"); })
            .routine("take_all",
                     [](Sample& self, std::int32_t integer, bool boolean, char character,
                        float real, double dbl, const std::string& text, Sample* reference) {
                         self.received =
                             spelled(self, integer, boolean, character, real, dbl, text, reference);
                     })
            .routine("sum", summing(std::make_index_sequence<corerun::detail::max_parameters>{}))
            .routine("seven", [](Sample&) { return std::int32_t{7}; })
            .routine("yes", [](Sample&) { return true; })
            .routine("letter", [](Sample& self) { return self.character; })
            .routine("half", [](Sample&) { return 0.5; })
            .routine("name", [](Sample& self) { return self.text; })
            .routine("itself", [](Sample& self) { return &self; })
            .routine("nothing", [](Sample& self) { self.received = "called"; })
            .routine("fail", [](Sample&) { throw std::runtime_error("refused"); })
            .routine("fail_oddly", [](Sample&) { throw 42; })
            .static_attribute(
                "shared", [] { return Sample::shared; },
                [](std::int32_t value) { Sample::shared = value; })
            .static_routine("twice", [](std::int32_t value) { return 2 * value; });
        corerun::define<Unrelated>("UNRELATED").attribute("count", &Unrelated::count);
        return true;
    }();
    (void)registered;
}
