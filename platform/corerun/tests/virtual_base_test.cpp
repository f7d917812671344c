/*
 * Reaches attributes and routines of classes that inherit their corerun::Object through a virtual
 * base. C++ forbids a static_cast from a virtual base down to its heirs, so getting from the
 * handle's object to Named or Tile needs a run-time step. The test goes through one Tile handle
 * for members declared at three levels.
 */
#include "table_access.hpp"

#include <corerun/corerun.hpp>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A class family whose host classes sit below a virtual base, as in a diamond of interfaces.
struct Shape : corerun::Object {
    std::int32_t sides = 0;
};
struct Named : virtual Shape {
    std::int32_t letters = 3;
};
struct Coloured : virtual Shape {};
struct Tile : Named, Coloured {
    std::int32_t area() const { return sides * letters; }
    void grow() { ++sides; }
};

void register_tiles() {
    static const bool registered = [] {
        corerun::define<Shape>("SHAPE").attribute("sides", &Shape::sides);
        corerun::define<Named, Shape>("NAMED").attribute("letters", &Named::letters);
        corerun::define<Tile, Named>("TILE").attribute("area", &Tile::area).routine("grow", &Tile::grow);
        return true;
    }();
    (void)registered;
}

TEST(VirtualBase, FeaturesOfHeirsOfAVirtualBaseReachTheirObject) {
    register_tiles();
    Tile tile;
    // sides goes from 4 to 5 through grow and letters is set to 5, so area is 5 * 5 = 25.
    tile.sides = 4;
    const jobject handle = corerun::handle_of(tile);
    table()->SetIntField(handle, field_of(handle, "letters"), 5);
    table()->CallVoidMethodA(handle, table()->GetMethodID(table()->GetObjectClass(handle), "grow", "()V"), nullptr);
    EXPECT_EQ(table()->GetIntField(handle, field_of(handle, "sides")), 5);
    EXPECT_EQ(table()->GetIntField(handle, field_of(handle, "area")), 25);
    EXPECT_EQ(take_exception(), "");
}

}  // namespace
