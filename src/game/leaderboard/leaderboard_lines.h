#pragma once

#include "engine/core/color.h"
#include "engine/ui/text.h"
#include "game/online/reply_parts.h"

namespace dravelin {

// The player's own entry is in the accent.
inline constexpr Color kBoardLineNormal = kWhite;
inline constexpr Color kBoardLineMine{0.9490197f, 0.4352942f, 0, 1};

// A line of this week's board. Hidden, it goes back to the normal colour, so a reused line starts uncoloured.
class LeaderboardPlayer : public Component {
public:
    Ref<Text> number, username, score;
    int index = 0;
    LeaderboardPlayerData data;
    Color normalCOlor = kBoardLineNormal;
    Color isMineColor = kBoardLineMine;

    void Show(int place, const LeaderboardPlayerData& entry, int shownScore, bool mine);
    void Clear();
    void SetColor(Color color);

protected:
    void OnDisable() override;
};

// A line of last week's winners, with the prize's currency.
class LeaderboardWinner : public Component {
public:
    static constexpr const char* kNoName = "--------------------";
    static constexpr const char* kNoGift = "--------";

    // A currency's picture: a glyph of the icon font in its colour.
    struct Sprite {
        std::string glyph;
        Color color = kWhite;
    };

    Ref<Text> rank, username, giftCount;
    Ref<Text> giftIcon;
    Sprite goldSprite, cashSprite;
    LeaderboardWinnerData data;
    int index = 0;
    Color normalCOlor = kBoardLineNormal;
    Color isMineColor = kBoardLineMine;

    void Show(int place, const LeaderboardWinnerData& entry, bool mine);
    void Clear();
    void SetColor(Color color);
};

}  // namespace dravelin
