/*
 * Turns messages into bytes and back: one byte for the kind, then each field as a tagged value.
 * EncodeMessage writes the fields it is given through Put, while DecodeMessage reads one value for
 * each letter of the kind's Schema with Reader and has Fits check it. A message that decodes
 * therefore has the number and types of fields that its schema names, and a failure anywhere gives
 * nullopt for the whole of it. The property helpers convert between the map and the flat list of
 * keys and values that travels.
 */
#include "net/realtime/message.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace dravelin::realtime {
namespace {

// The byte in front of each value on the wire, so the order here is part of the format: Put and
// Reader::Read must agree on it at both ends. A bool is carried by its tag alone.
enum Tag : std::uint8_t { kNone, kFalse, kTrue, kInt, kFloat, kText, kList };

// The fields of each kind, one letter a field: b flag, i number, f float, t text, l list (of anything within the
// bounds), a list of scalars, p properties, S a whole state (a list of lists of scalars), s a state in which a part
// and a value may be none (unchanged), B states of several objects (a list of view id, key and state).
// A key above 0 marks a key state, whole, which later changes name; 0 a whole state; below 0 the changes since the key
// state of that number.
std::string_view Schema(MessageKind kind) {
    switch (kind) {
        case MessageKind::Hello:
            return "itt";
        case MessageKind::JoinLobby:
            return "";
        case MessageKind::LeaveLobby:
            return "";
        case MessageKind::CreateRoom:
            return "tibbbpa";
        case MessageKind::JoinRoom:
            return "t";
        case MessageKind::JoinRandomRoom:
            return "";
        case MessageKind::LeaveRoom:
            return "";
        case MessageKind::SetNickName:
            return "t";
        case MessageKind::SetPlayerProps:
            return "p";
        case MessageKind::SetRoomProps:
            return "p";
        case MessageKind::SetRoomFlags:
            return "bb";
        case MessageKind::KickPlayer:
            return "i";
        case MessageKind::LoadScene:
            return "t";
        case MessageKind::Instantiate:
            return "itfffffffiS";
        case MessageKind::DestroyObject:
            return "i";
        case MessageKind::Rpc:
            return "itia";
        case MessageKind::ObjectState:
            return "B";
        case MessageKind::Challenge:
            return "t";
        case MessageKind::Welcome:
            return "i";
        case MessageKind::Refused:
            return "i";
        case MessageKind::LobbyJoined:
            return "i";
        case MessageKind::LobbyLeft:
            return "";
        case MessageKind::RoomList:
            return "l";
        case MessageKind::RoomJoined:
            return "tibbiipl";
        case MessageKind::RoomFailed:
            return "ii";
        case MessageKind::RoomLeft:
            return "b";
        case MessageKind::PlayerEntered:
            return "itp";
        case MessageKind::PlayerLeft:
            return "i";
        case MessageKind::PlayerProps:
            return "ip";
        case MessageKind::RoomProps:
            return "p";
        case MessageKind::RoomFlags:
            return "bb";
        case MessageKind::MasterChanged:
            return "i";
        case MessageKind::NickNameChanged:
            return "it";
        case MessageKind::SceneLoad:
            return "t";
        case MessageKind::Spawn:
            return "iitfffffffiSi";
        case MessageKind::Despawn:
            return "i";
        case MessageKind::RpcCall:
            return "iita";
        case MessageKind::StateUpdate:
            return "iB";
    }
    // An empty schema belongs to a known kind without fields, so an unknown kind needs a mark of
    // its own. A new kind without a case above ends here, and DecodeMessage refuses it.
    return "?";
}

// None counts as no scalar, which is what lets 'S' and 'a' refuse a missing value; 's' admits it
// by a separate test in Fits.
bool IsScalar(const Value& value) {
    const Value::Type type = value.GetType();
    return type != Value::Type::List && type != Value::Type::None;
}

bool AllScalars(const Value::List& list) {
    for (const Value& value : list)
        if (!IsScalar(value)) return false;
    return true;
}

// Declared ahead because the two call each other: 'B' goes through IsStateEntry, which asks for
// 's'. It ends there, as 's' checks its parts without another call.
bool Fits(char letter, const Value& value);

bool IsStateEntry(const Value& value) {
    const Value::List* entry = value.AsList();
    // An entry is view id, key and state, such as [2001, -3, [none, [5, none]]]: the changes of
    // view 2001 since its key state 3. The state is checked as 's' whatever the key, so a whole
    // state with a none in it passes here too.
    return entry && entry->size() == 3 && (*entry)[0].AsInt() && (*entry)[1].AsInt() && Fits('s', (*entry)[2]);
}

bool Fits(char letter, const Value& value) {
    switch (letter) {
        case 'b':
            return value.GetType() == Value::Type::Bool;
        case 'i':
            return value.GetType() == Value::Type::Int;
        case 'f':
            return value.GetType() == Value::Type::Float;
        case 't':
            return value.GetType() == Value::Type::Text;
        case 'l':
            return value.GetType() == Value::Type::List;
        case 'a':
            return value.AsList() && AllScalars(*value.AsList());
        case 'p':
            // The map is built only to see whether the list is well formed, and is dropped;
            // whoever uses the field converts it again.
            return value.AsList() && PropertiesFromList(*value.AsList()).has_value();
        case 'B': {
            const Value::List* pairs = value.AsList();
            return pairs && std::all_of(pairs->begin(), pairs->end(), IsStateEntry);
        }
        case 'S':
        case 's': {
            const Value::List* parts = value.AsList();
            if (!parts) return false;
            for (const Value& part : *parts) {
                // [none, [1, none]] fits 's' but not 'S', which fails on the first part already.
                // An empty state, or an empty part, fits both.
                if (letter == 's' && part.IsNone()) continue;
                if (!part.AsList()) return false;
                for (const Value& item : *part.AsList())
                    if (!IsScalar(item) && !(letter == 's' && item.IsNone())) return false;
            }
            return true;
        }
        default:
            return false;
    }
}

// Walks once over bytes that it does not own, so they must outlive it; the values it returns hold
// their own copies. next_ never passes the end, and the subtractions from bytes_.size() rely on
// that. A failed read does not step back, so the reader is of no use afterwards.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return next_ == bytes_.size(); }

    std::optional<std::uint8_t> Byte() {
        if (next_ >= bytes_.size()) return std::nullopt;
        return bytes_[next_++];
    }

    // At most five bytes: enough for 32 bits.
    std::optional<std::uint32_t> Varint() {
        std::uint32_t result = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::optional<std::uint8_t> byte = Byte();
            if (!byte) return std::nullopt;
            // The fifth byte starts at bit 28 and has room for four bits only. The mask refuses
            // higher bits, which the shift would lose, and also the flag that asks for a sixth
            // byte.
            if (shift == 28 && (*byte & 0xF0)) return std::nullopt;
            // One way to write each number: a last byte of nothing but zeros would have been left off.
            if (shift > 0 && *byte == 0) return std::nullopt;
            result |= static_cast<std::uint32_t>(*byte & 0x7F) << shift;
            if (!(*byte & 0x80)) return result;
        }
        return std::nullopt;
    }

    // Depth is the number of lists around the value: 0 for a field, one more for each list
    // entered. The states of 'B' need lists at depths 0 to 3 (entries, entry, state, part), so
    // kMaxNesting cannot go below 4.
    std::optional<Value> Read(int depth) {
        const std::optional<std::uint8_t> tag = Byte();
        if (!tag) return std::nullopt;
        switch (*tag) {
            case kNone:
                return Value();
            case kFalse:
                return Value(false);
            case kTrue:
                return Value(true);
            case kInt: {
                const std::optional<std::uint32_t> zigzag = Varint();
                if (!zigzag) return std::nullopt;
                const std::uint32_t magnitude = *zigzag >> 1;
                // Undoes the zigzag of Put: 5 is odd, its half is 2, and ~2 is -3; 6 is even and
                // gives 3.
                return Value(static_cast<std::int32_t>((*zigzag & 1) ? ~magnitude : magnitude));
            }
            case kFloat: {
                if (bytes_.size() - next_ < 4) return std::nullopt;
                std::uint32_t bits = 0;
                for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[next_++]) << (8 * i);
                const float number = std::bit_cast<float>(bits);
                // Infinities and NaN are refused here, so code that uses a decoded float need not
                // test for them.
                if (!std::isfinite(number)) return std::nullopt;
                return Value(number);
            }
            case kText: {
                const std::optional<std::uint32_t> length = Varint();
                // The length is compared with what is left, not added to next_, so a huge one
                // cannot wrap around and pass.
                if (!length || *length > kMaxTextBytes || bytes_.size() - next_ < *length) return std::nullopt;
                std::string text(reinterpret_cast<const char*>(bytes_.data() + next_), *length);
                next_ += *length;
                return Value(std::move(text));
            }
            case kList: {
                const std::optional<std::uint32_t> count = Varint();
                if (!count || *count > kMaxListValues || depth >= kMaxNesting) return std::nullopt;
                // Each value takes a byte at least, so a count larger than what is left is a lie.
                if (*count > bytes_.size() - next_) return std::nullopt;
                Value::List list;
                list.reserve(*count);
                for (std::uint32_t i = 0; i < *count; ++i) {
                    std::optional<Value> value = Read(depth + 1);
                    if (!value) return std::nullopt;
                    list.push_back(std::move(*value));
                }
                return Value(std::move(list));
            }
            default:
                return std::nullopt;
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes AC 02.
// Zero is the single byte 00, and no number gets a needless last byte, which Reader::Varint would
// refuse.
void PutVarint(std::vector<std::uint8_t>& out, std::uint32_t number) {
    while (number >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(number | 0x80));
        number >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(number));
}

void Put(std::vector<std::uint8_t>& out, const Value& value) {
    switch (value.GetType()) {
        case Value::Type::None:
            out.push_back(kNone);
            break;
        case Value::Type::Bool:
            out.push_back(*value.AsBool() ? kTrue : kFalse);
            break;
        case Value::Type::Int: {
            const std::int32_t number = *value.AsInt();
            out.push_back(kInt);
            // Zigzag keeps small negative numbers short: 3 becomes 6 and -3 becomes 5, one byte
            // each, where the plain bits of -3 would take five. The shift to the right gives all
            // ones for a negative number and zero otherwise.
            PutVarint(out, (static_cast<std::uint32_t>(number) << 1) ^ static_cast<std::uint32_t>(number >> 31));
            break;
        }
        case Value::Type::Float: {
            out.push_back(kFloat);
            const auto bits = std::bit_cast<std::uint32_t>(*value.AsFloat());
            // Lowest byte first whatever the machine's own order, as Read puts it together: 1.0
            // travels as 00 00 80 3F.
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
            break;
        }
        case Value::Type::Text: {
            const std::string& text = *value.AsText();
            out.push_back(kText);
            PutVarint(out, static_cast<std::uint32_t>(text.size()));
            out.insert(out.end(), text.begin(), text.end());
            break;
        }
        case Value::Type::List: {
            const Value::List& list = *value.AsList();
            out.push_back(kList);
            PutVarint(out, static_cast<std::uint32_t>(list.size()));
            for (const Value& item : list) Put(out, item);
            break;
        }
    }
}

}  // namespace

std::optional<Message> DecodeMessage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMaxMessageBytes) return std::nullopt;
    Message message;
    message.kind = static_cast<MessageKind>(bytes[0]);
    const std::string_view schema = Schema(message.kind);
    if (schema == "?") return std::nullopt;
    Reader reader(bytes.subspan(1));
    for (const char letter : schema) {
        std::optional<Value> value = reader.Read(0);
        // Types must match exactly, with no conversion: an int where the schema has 'f' fails the
        // message.
        if (!value || !Fits(letter, *value)) return std::nullopt;
        message.fields.push_back(std::move(*value));
    }
    // Bytes left over after the last field fail the message too, so a sender cannot add a field
    // that an older schema would pass over.
    if (!reader.AtEnd()) return std::nullopt;
    return message;
}

// Nothing is checked against the schema here. The caller must give the fields in its order and
// with its types, and keep to the reader's limits, or DecodeMessage at the other end refuses the
// message.
std::vector<std::uint8_t> EncodeMessage(const Message& message) {
    std::vector<std::uint8_t> out;
    out.push_back(static_cast<std::uint8_t>(message.kind));
    for (const Value& field : message.fields) Put(out, field);
    return out;
}

// Expects key, value, key, value, as PropertiesToList writes them: ["hp", 5, "team", none] gives
// two properties. A value may be none but not a list, and an empty list gives an empty map.
std::optional<Properties> PropertiesFromList(const Value::List& list) {
    if (list.size() % 2 != 0) return std::nullopt;
    Properties properties;
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const std::string* key = list[i].AsText();
        const Value& value = list[i + 1];
        if (!key || key->empty() || value.GetType() == Value::Type::List) return std::nullopt;
        // A key that comes twice fails the list, so neither value silently wins.
        if (!properties.emplace(*key, value).second) return std::nullopt;
    }
    return properties;
}

Value::List PropertiesToList(const Properties& properties) {
    Value::List list;
    list.reserve(properties.size() * 2);
    for (const auto& [key, value] : properties) {
        list.emplace_back(key);
        list.push_back(value);
    }
    return list;
}

}  // namespace dravelin::realtime
