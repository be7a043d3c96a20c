/*
 * Turns one preference into a row that shows neither its name nor its value, and back again. The
 * constructor derives two separate keys from the store's key with libsodium, one to seal entries
 * and one to hash names. Seal packs kind, name and value into one authenticated box behind a
 * random nonce; Unseal opens the box, checks the lengths and compares the name's hash with the row
 * it came from.
 */
#include "engine/prefs/store_cipher.h"

#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace dravelin {
namespace {

// The context and the key ids go into the derivation, so changing any of them makes existing
// stores unreadable.
constexpr char kKeyContext[crypto_kdf_CONTEXTBYTES + 1] = "prefstor";
constexpr std::uint64_t kSealKeyId = 1;
constexpr std::uint64_t kNameKeyId = 2;
constexpr std::size_t kStoredNameBytes = 32;
// Kind, then the length of the name, before the name and the value.
constexpr std::size_t kHeaderBytes = 1 + 4;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string DeriveKey(std::string_view master, std::uint64_t id) {
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_kdf_derive_from_key(Bytes(key), key.size(), id, kKeyContext, Bytes(master));
    return key;
}

}  // namespace

StoreCipher::StoreCipher(std::string_view key) {
    static_assert(kKeyBytes == crypto_kdf_KEYBYTES);
    // Has to precede the other libsodium calls. It returns 1 when the library was already started,
    // so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("the cipher library cannot start");
    if (key.size() != kKeyBytes) throw std::invalid_argument("a store key has the wrong size");
    sealKey_ = DeriveKey(key, kSealKeyId);
    nameKey_ = DeriveKey(key, kNameKeyId);
}

StoreCipher::~StoreCipher() {
    sodium_memzero(sealKey_.data(), sealKey_.size());
    sodium_memzero(nameKey_.data(), nameKey_.size());
}

std::string StoreCipher::StoredName(std::string_view name) const {
    std::string hash(kStoredNameBytes, '\0');
    crypto_generichash(Bytes(hash), hash.size(), Bytes(name), name.size(), Bytes(nameKey_), nameKey_.size());
    return hash;
}

std::string StoreCipher::Seal(const Entry& entry) const {
    std::string plain;
    plain.reserve(kHeaderBytes + entry.name.size() + entry.value.size());
    plain.push_back(static_cast<char>(entry.kind));
    const auto nameLength = static_cast<std::uint32_t>(entry.name.size());
    for (int shift = 0; shift < 32; shift += 8) plain.push_back(static_cast<char>((nameLength >> shift) & 0xff));
    plain += entry.name;
    plain += entry.value;

    // An entry named "gold" with a four-byte value has 1 + 4 + 4 + 4 = 13 plain bytes and 24 + 16
    // + 13 = 53 sealed ones.
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    unsigned char* nonce = Bytes(sealed);
    // Drawn anew for each call, so sealing the same entry twice gives different bytes. It need not
    // be secret and travels in front of the box.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, Bytes(plain), plain.size(), nonce, Bytes(sealKey_));
    sodium_memzero(plain.data(), plain.size());
    return sealed;
}

std::optional<StoreCipher::Entry> StoreCipher::Unseal(std::string_view storedName, std::string_view sealed) const {
    constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Without this check the subtraction below would wrap round on short input and ask for a huge
    // string.
    if (sealed.size() < kOverhead + kHeaderBytes) return std::nullopt;
    std::string plain(sealed.size() - kOverhead, '\0');
    const unsigned char* nonce = Bytes(sealed);
    const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
    if (crypto_secretbox_open_easy(Bytes(plain), box, sealed.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   Bytes(sealKey_)) != 0) {
        return std::nullopt;
    }
    std::uint32_t nameLength = 0;
    for (int byte = 0; byte < 4; ++byte)
        nameLength |= std::uint32_t(static_cast<unsigned char>(plain[1 + byte])) << (8 * byte);
    // plain holds at least the header here, so the subtraction cannot wrap; a larger length would
    // claim more name than there are bytes.
    if (nameLength > plain.size() - kHeaderBytes) return std::nullopt;

    Entry entry{plain.substr(kHeaderBytes, nameLength), static_cast<unsigned char>(plain[0]),
                plain.substr(kHeaderBytes + nameLength)};
    sodium_memzero(plain.data(), plain.size());
    if (StoredName(entry.name) != storedName) return std::nullopt;
    return entry;
}

}  // namespace dravelin
