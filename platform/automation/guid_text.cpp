/*
 * Turns a Guid into its braced text and back, reading either letter case but writing capitals.
 */
#include "platform/automation/guid_text.h"

#include <cstdio>

namespace automation {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string guidToString(const Guid& g) {
    char buf[40];
    // The text is 38 characters plus the final zero, so it fits the 40 bytes.
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.data1),
                  unsigned(g.data2), unsigned(g.data3), g.data4[0], g.data4[1], g.data4[2], g.data4[3],
                  g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return buf;
}

std::optional<Guid> guidFromString(std::string_view text) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}: 32 hex digits in five runs.
    if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
    std::uint8_t bytes[16];
    std::size_t pos = 1;
    int n = 0;
    // Takes two digits at a time; each run between hyphens has an even length, so a pair never
    // straddles one. The 36 places inside the braces less 4 hyphens make 16 pairs, which fill
    // bytes exactly.
    while (pos < 37) {
        if (pos == 9 || pos == 14 || pos == 19 || pos == 24) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
            continue;
        }
        const int hi = hexValue(text[pos]), lo = hexValue(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[n++] = std::uint8_t(hi * 16 + lo);
        pos += 2;
    }
    Guid g{};
    // The first digits are the high ones, whatever the machine's byte order: "12345678" gives
    // 0x12345678.
    g.data1 = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
              bytes[3];
    g.data2 = std::uint16_t(bytes[4] << 8 | bytes[5]);
    g.data3 = std::uint16_t(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        g.data4[i] = bytes[8 + i];
    return g;
}

} // namespace automation
