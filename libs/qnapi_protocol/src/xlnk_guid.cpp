/*
 * Holds a GUID in the integer and array types a block can carry, and checks that they still fit a
 * GUID's parts.
 */
#include "qnapi/xlnk_guid.h"

#include <bit>

// data1 keeps its bits, not its value: 0xFFFFFFFF becomes -1, while 0xFFFF in data2 stays 65535.
XLNK_GUID::XLNK_GUID(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                     const std::array<std::uint8_t, 8>& data4)
    : data1(std::bit_cast<std::int32_t>(data1)),
      data2(data2),
      data3(data3),
      data4(qnapi::make_array(std::vector<std::uint8_t>(data4.begin(), data4.end()))) {}

bool XLNK_GUID::is_consistent() const {
    const auto fits_16_bits = [](std::int32_t value) { return value >= 0 && value <= 0xFFFF; };
    return fits_16_bits(data2) && fits_16_bits(data3) && data4 && data4->lower == 1 && data4->count() == 8;
}

void XLNK_GUID::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, data1, data2, data3, data4);
}
