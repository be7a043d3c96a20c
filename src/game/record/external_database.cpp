/*
 * Reads and writes the player's clan, ranked and server-given values straight through to the
 * preference stores, with no fields of its own. Clan identity, rank, icon and size go through
 * TavrinPrefs, the colour through PrefsArray, and the remaining clan values through the plain
 * store. The server's switches are one JSON map in the protected store, and the car shop and popup
 * offer queries look up their entries in it on each call. The setters here do not call Save, so
 * making the values last is left to the caller.
 */
#include "game/record/external_database.h"

#include "engine/prefs/preference_store.h"
#include "game/record/prefs_array.h"
#include "game/record/stored_json.h"
#include "game/record/tavrin_prefs.h"
#include "game/record/utils.h"

namespace dravelin {
namespace {

// Both the fallback for a rank never stored and the value a reset writes, so the two cases look
// the same to a reader.
constexpr int kNoClanRank = -1;
constexpr int kClanMaxMembers = 30;
// Red, green and blue from 0 to 255. The vector is built during static initialisation, so
// ResetClanInfos must not be called from another file's static initialiser.
const std::vector<float> kWhiteClanColor = {255, 255, 255};

using Switches = std::map<std::string, std::string>;

// One shared instance, because the parsed copy lives inside it: a new StoredJson on each call
// would parse the text again for every switch that is asked for.
const StoredJson<Switches>& StoredSwitches() {
    static const StoredJson<Switches> stored("infosFromServer");
    return stored;
}

// A switch that is absent and one that holds empty text both give an empty string. The name is
// made into a std::string because this map's find takes its key type only.
std::string Switch(std::string_view name) {
    const Switches switches = ExternalDatabase::Instance().infosFromServer();
    const auto found = switches.find(std::string(name));
    return found == switches.end() ? std::string() : found->second;
}

// The switch's value is itself JSON text inside the outer map: ["Jeep","C63"] gives two names.
// Empty text is caught first, since it is not JSON and FromJson would log an error for a list that
// is merely absent.
std::vector<std::string> SwitchList(std::string_view name) {
    const std::string text = Switch(name);
    return text.empty() ? std::vector<std::string>{} : Utils::FromJson<std::vector<std::string>>(text);
}

}  // namespace

ExternalDatabase& ExternalDatabase::Instance() {
    static ExternalDatabase instance;
    return instance;
}

Scrambled<std::string> ExternalDatabase::clanId() const {
    return TavrinPrefs::GetString("clanId");
}

void ExternalDatabase::SetClanId(const std::string& id) {
    TavrinPrefs::SetString("clanId", id);
}

Scrambled<std::string> ExternalDatabase::clanName() const {
    return TavrinPrefs::GetString("clanName");
}

void ExternalDatabase::SetClanName(const std::string& name) {
    TavrinPrefs::SetString("clanName", name);
}

Scrambled<int> ExternalDatabase::clanRank() const {
    return TavrinPrefs::GetInt("clanRank", kNoClanRank);
}

void ExternalDatabase::SetClanRank(int rank) {
    TavrinPrefs::SetInt("clanRank", rank);
}

Scrambled<std::string> ExternalDatabase::clanIcon() const {
    return TavrinPrefs::GetString("clanIcon");
}

void ExternalDatabase::SetClanIcon(const std::string& icon) {
    TavrinPrefs::SetString("clanIcon", icon);
}

Scrambled<int> ExternalDatabase::clanMaxCount() const {
    return TavrinPrefs::GetInt("clanMaxCount", kClanMaxMembers);
}

void ExternalDatabase::SetClanMaxCount(int count) {
    TavrinPrefs::SetInt("clanMaxCount", count);
}

// Empty when no colour has been stored, not white, so check the size before taking a component.
// After ResetClanInfos it holds three.
std::vector<float> ExternalDatabase::clanColor() const {
    return PrefsArray::GetFloat("clanColor");
}

void ExternalDatabase::SetClanColor(const std::vector<float>& color) {
    PrefsArray::SetFloat("clanColor", color);
}

std::string ExternalDatabase::clanDescription() const {
    return PlainPrefs().GetString("clanDescription", "clan description ...");
}

void ExternalDatabase::SetClanDescription(const std::string& description) {
    PlainPrefs().SetString("clanDescription", description);
}

std::string ExternalDatabase::clanCountry() const {
    return PlainPrefs().GetString("clanCountry", "International");
}

void ExternalDatabase::SetClanCountry(const std::string& country) {
    PlainPrefs().SetString("clanCountry", country);
}

// Kept as a number, where anything above 0 means true. A key never written falls back to 1 and so
// reads as true, while ResetClanInfos stores 0, which reads as false. clanVisibility follows the
// same rule.
bool ExternalDatabase::clanHasPrivate() const {
    return PlainPrefs().GetInt("clanHasPrivate", 1) > 0;
}

void ExternalDatabase::SetClanHasPrivate(bool hasPrivate) {
    PlainPrefs().SetInt("clanHasPrivate", hasPrivate ? 1 : 0);
}

bool ExternalDatabase::clanVisibility() const {
    return PlainPrefs().GetInt("clanVisibility", 1) > 0;
}

void ExternalDatabase::SetClanVisibility(bool visible) {
    PlainPrefs().SetInt("clanVisibility", visible ? 1 : 0);
}

// The stored key is RankedWinCount, not the method's name. The setter replaces the total, so a
// caller counting a win reads, adds one and writes back.
int ExternalDatabase::winCount() const {
    return PlainPrefs().GetInt("RankedWinCount", 0);
}

void ExternalDatabase::SetWinCount(int count) {
    PlainPrefs().SetInt("RankedWinCount", count);
}

int ExternalDatabase::loseCount() const {
    return PlainPrefs().GetInt("RankedLoseCount", 0);
}

void ExternalDatabase::SetLoseCount(int count) {
    PlainPrefs().SetInt("RankedLoseCount", count);
}

std::string ExternalDatabase::BanEndDate() const {
    return PlainPrefs().GetString("banEndDate", "0");
}

void ExternalDatabase::SetBanEndDate(const std::string& date) {
    PlainPrefs().SetString("banEndDate", date);
}

Scrambled<int> ExternalDatabase::inviteCompleteFriendCount() const {
    return TavrinPrefs::GetInt("inviteCompleteFriendCount", 0);
}

void ExternalDatabase::SetInviteCompleteFriendCount(int count) {
    TavrinPrefs::SetInt("inviteCompleteFriendCount", count);
}

// An absent, blank or unreadable text becomes an empty map, which makes the on/off queries below
// false and the lists empty.
std::map<std::string, std::string> ExternalDatabase::infosFromServer() const {
    return StoredSwitches().Read().value_or(Switches{});
}

// Replaces the whole map: a switch missing from infos is gone afterwards, not kept from the
// previous set.
void ExternalDatabase::SetInfosFromServer(const std::map<std::string, std::string>& infos) {
    StoredSwitches().Write(infos);
}

// The "[]" fallback parses to an empty list, so a key never written causes no error in the log.
std::vector<std::int64_t> ExternalDatabase::elemsToDelete() const {
    return Utils::FromJson<std::vector<std::int64_t>>(PlainPrefs().GetString("elemsToDelete", "[]"));
}

void ExternalDatabase::SetElemsToDelete(const std::vector<std::int64_t>& elements) {
    PlainPrefs().SetString("elemsToDelete", Utils::ToJson(elements));
}

// Only the exact text "1" turns it on; "true", "0" or an absent switch all read as off.
bool ExternalDatabase::IsCarShopActive() const {
    return Switch("IsCarShopActive") == "1";
}

std::vector<std::string> ExternalDatabase::NotSaleCars() const {
    return SwitchList("NotSaleCars");
}

bool ExternalDatabase::PopupOfferSystemIsOpen() const {
    return Switch("PopupOfferSystemIsOpen") == "1";
}

std::vector<std::string> ExternalDatabase::PopupOfferSystemPackets() const {
    return SwitchList("PopupOfferSystemPackets");
}

// Writes values instead of removing keys, so later reads find these and not the getters'
// fallbacks: the icon becomes "0", where a key never written reads as empty text.
void ExternalDatabase::ResetClanInfos() {
    SetClanId("");
    SetClanName("");
    SetClanIcon("0");
    SetClanRank(kNoClanRank);
    SetClanMaxCount(kClanMaxMembers);
    SetClanHasPrivate(false);
    SetClanVisibility(false);
    SetClanColor(kWhiteClanColor);
}

}  // namespace dravelin
