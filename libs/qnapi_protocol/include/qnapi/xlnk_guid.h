#pragma once

#include "qnapi/block_fields.h"

#include <array>
#include <cstdint>

// A GUID as the COM binding library holds it: data1 (32 bits), data2 and data3 (16 bits each,
// kept in 32-bit fields) and data4, eight 8-bit values.
class XLNK_GUID : public qnapi::Named<XLNK_GUID> {
public:
    static constexpr std::string_view block_name = "XLNK_GUID";

    XLNK_GUID() = default;
    XLNK_GUID(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3, const std::array<std::uint8_t, 8>& data4);

    std::int32_t data1 = 0;
    std::int32_t data2 = 0;
    std::int32_t data3 = 0;
    ArrayRef<std::uint8_t> data4;

    // data2 and data3 within 16 bits, data4 eight values from index 1.
    bool is_consistent() const override;
    void fields(qnapi::FieldVisitor& visitor) override;
};
