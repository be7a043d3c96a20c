#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace dravelin {

std::uint64_t NextScrambleKey();
// Its own inverse.
void Scramble(std::span<char> bytes, std::uint64_t key);

// Behaves as a plain value, but never lies in memory as one, so a memory scanner cannot find it by its number.
template <class T>
class Scrambled {
public:
    Scrambled(const T& value = T{}) : bytes_(Cast<Bytes>(value)) { Scramble(bytes_, key_); }

    T Value() const {
        Bytes plain = bytes_;
        Scramble(plain, key_);
        return Cast<T>(plain);
    }
    operator T() const { return Value(); }

private:
    static constexpr bool kIsText = std::is_same_v<T, std::string>;
    using Bytes = std::conditional_t<kIsText, std::string, std::array<char, sizeof(T)>>;

    template <class To, class From>
    static To Cast(const From& from) {
        if constexpr (kIsText) {
            return from;
        } else {
            return std::bit_cast<To>(from);
        }
    }

    Bytes bytes_;
    std::uint64_t key_ = NextScrambleKey();
};

}  // namespace dravelin
