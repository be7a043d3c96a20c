#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scrambled.h"

namespace dravelin {

// Values that the server keeps about the player beside the record: clan, ranked counts, the end of a ban and the
// server's feature switches. Like the record it holds nothing itself; some keys are in the protected store, the
// rest in the plain one.
class ExternalDatabase {
public:
    static ExternalDatabase& Instance();

    Scrambled<std::string> clanId() const;
    void SetClanId(const std::string& id);
    Scrambled<std::string> clanName() const;
    void SetClanName(const std::string& name);
    Scrambled<int> clanRank() const;
    void SetClanRank(int rank);
    Scrambled<std::string> clanIcon() const;
    void SetClanIcon(const std::string& icon);
    Scrambled<int> clanMaxCount() const;
    void SetClanMaxCount(int count);
    std::vector<float> clanColor() const;
    void SetClanColor(const std::vector<float>& color);
    std::string clanDescription() const;
    void SetClanDescription(const std::string& description);
    std::string clanCountry() const;
    void SetClanCountry(const std::string& country);
    bool clanHasPrivate() const;
    void SetClanHasPrivate(bool hasPrivate);
    bool clanVisibility() const;
    void SetClanVisibility(bool visible);
    int winCount() const;
    void SetWinCount(int count);
    int loseCount() const;
    void SetLoseCount(int count);
    // The date's text, "0" when there is none.
    std::string BanEndDate() const;
    void SetBanEndDate(const std::string& date);
    Scrambled<int> inviteCompleteFriendCount() const;
    void SetInviteCompleteFriendCount(int count);
    // The server's feature switches, by name.
    std::map<std::string, std::string> infosFromServer() const;
    void SetInfosFromServer(const std::map<std::string, std::string>& infos);
    std::vector<std::int64_t> elemsToDelete() const;
    void SetElemsToDelete(const std::vector<std::int64_t>& elements);

    // Read from the feature switches.
    bool IsCarShopActive() const;
    std::vector<std::string> NotSaleCars() const;
    bool PopupOfferSystemIsOpen() const;
    std::vector<std::string> PopupOfferSystemPackets() const;

    void ResetClanInfos();

private:
    ExternalDatabase() = default;
};

}  // namespace dravelin
