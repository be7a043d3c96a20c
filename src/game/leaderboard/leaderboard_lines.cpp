/*
 * Fills, colours and resets the two kinds of board line, skipping texts that are not set. Show
 * stores the entry and turns the line on. Clear differs between them: a player line is hidden,
 * while a winner line stays as it is and shows dashes.
 */
#include "game/leaderboard/leaderboard_lines.h"

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

void Write(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void Paint(std::initializer_list<const Ref<Text>*> texts, Color color) {
    for (const Ref<Text>* text : texts) {
        if (*text) (*text)->color = color;
    }
}

}  // namespace

// The score on screen is the caller's shownScore; the entry is kept unchanged in data.
void LeaderboardPlayer::Show(int place, const LeaderboardPlayerData& entry, int shownScore, bool mine) {
    index = place;
    data = entry;
    Write(number, std::to_string(place));
    Write(username, entry.username);
    Write(score, std::to_string(shownScore));
    SetColor(mine ? isMineColor : normalCOlor);
    Object().SetActive(true);
}

void LeaderboardPlayer::Clear() {
    Write(username, "Driver");
    Write(score, "0");
    // Hiding the line also resets its colour, through OnDisable.
    Object().SetActive(false);
}

void LeaderboardPlayer::SetColor(Color color) {
    Paint({&number, &username, &score}, color);
}

void LeaderboardPlayer::OnDisable() {
    SetColor(normalCOlor);
}

void LeaderboardWinner::Show(int place, const LeaderboardWinnerData& entry, bool mine) {
    index = place;
    data = entry;
    Write(rank, std::to_string(place));
    Write(username, entry.username);
    // Either half of a prize is enough to count; with neither, the count reads "0" and the icon is
    // hidden.
    const bool prized = !entry.prize.type.empty() || !entry.prize.value.empty();
    Write(giftCount, prized ? entry.prize.value : "0");
    if (giftIcon) {
        giftIcon->Object().SetActive(prized);
        // A type other than gold, in upper or lower case, gets the cash picture.
        const Sprite& look = ToLower(entry.prize.type) == "gold" ? goldSprite : cashSprite;
        giftIcon->text = look.glyph;
        giftIcon->color = look.color;
    }
    // The prize count is left out here, so the accent does not reach it; SetColor paints all
    // three.
    Paint({&rank, &username}, mine ? isMineColor : normalCOlor);
    Object().SetActive(true);
}

void LeaderboardWinner::Clear() {
    Write(username, kNoName);
    Write(giftCount, kNoGift);
    if (giftIcon) giftIcon->Object().SetActive(false);
    SetColor(normalCOlor);
}

void LeaderboardWinner::SetColor(Color color) {
    Paint({&rank, &username, &giftCount}, color);
}

}  // namespace dravelin
