/*
 * Checks a player's name byte by byte: decodes the UTF-8 itself, refuses malformed text and
 * control characters, and counts code points rather than bytes against the limit.
 */
#include "server/player_name.h"

namespace dravelin {
namespace {

constexpr char32_t kDelete = 0x7f;
constexpr char32_t kSpace = 0x20;

// The length of the UTF-8 sequence that starts with this byte, 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xc0 and 0xc1 could only begin an overlong form of an ASCII character.
    if ((lead & 0xe0) == 0xc0) return lead >= 0xc2 ? 2 : 0;
    if ((lead & 0xf0) == 0xe0) return 3;
    if ((lead & 0xf8) == 0xf0) return lead <= 0xf4 ? 4 : 0;
    return 0;
}

}  // namespace

NameCheck CheckPlayerName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return NameCheck::Invalid;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        const int length = SequenceLength(lead);
        if (length == 0 || at + length > name.size()) return NameCheck::Invalid;
        // Keeps the lead byte's payload bits: for the bytes c3 a9 the mask is 0x1f, which leaves
        // 3, and the loop makes 3 << 6 | 0x29 = 0xe9.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(name[at + i]);
            if ((next & 0xc0) != 0x80) return NameCheck::Invalid;
            point = point << 6 | (next & 0x3f);
        }
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        const bool surrogate = point >= 0xd800 && point <= 0xdfff;
        if (overlong || surrogate || point > 0x10ffff) return NameCheck::Invalid;
        if (point < kSpace || point == kDelete || (point >= 0x80 && point < 0xa0)) return NameCheck::Invalid;
        at += length;
        ++characters;
    }
    // Judged last, so a name that is both too long and malformed is Invalid.
    return characters > kMaxNameCharacters ? NameCheck::TooLong : NameCheck::Fine;
}

}  // namespace dravelin
