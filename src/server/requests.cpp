/*
 * Answers the game's named requests: an event name and a JSON argument come in, and a JSON reply
 * with a status goes out. AnswerRequest finds the event in kEvents, ties the connection to the
 * first account id it presents, loads that account where the event needs one, and calls the
 * handler with a Context. Handlers reach records, weekly scores and prize claims through the
 * request's store, and keep presence times in the request itself. A new player has to send
 * GET_USER before the other events that need an account, because that handler alone creates one.
 */
#include "server/requests.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/text.h"
#include "server/player_name.h"
#include "server/weekly_board.h"

namespace dravelin {
namespace {

constexpr int kSuccess = 1;
constexpr int kFailure = 0;
// An id longer than this is skipped as if it had not been sent.
constexpr std::size_t kMaxAccountIdBytes = 128;
constexpr std::size_t kMaxSocialRewards = 64;
constexpr std::size_t kMaxSocialRewardBytes = 64;
// Scores from 1 to 2147483647 are accepted.
constexpr std::int64_t kMaxScore = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kShortestPresenceSeconds = 1;
constexpr std::int64_t kLongestPresenceSeconds = 300;
constexpr std::int64_t kDefaultPresenceSeconds = 30;

// Name-change codes that the game reads together with the status.
constexpr int kNameAccepted = 0;
constexpr int kNameTooLong = 1;
constexpr int kNameTaken = 2;
// Shares its number with kNameTaken. The status tells them apart: a taken name goes out with
// kSuccess, a refused one with kFailure.
constexpr int kNameRefused = 2;

// Lives for one request. The account is loaded before the handler runs and is not refreshed by
// writes to the store, which SetUser relies on.
struct Context {
    RequestContext& request;
    const Json& argument;
    std::optional<Account> account;
};

// With needsAccount set, the handler may dereference context.account without a check. GetUser is
// the exception and has to handle an empty one.
struct EventRule {
    std::string_view name;
    bool needsAccount;
    Json (*answer)(Context&);
};

// The sign-in ids that name an account, each with a prefix of its own so that two services never meet.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAccountIds = {{
    {"google_play_id", "play:"},
    {"apple_game_center_id", "center:"},
    {"huawei_id", "huawei:"},
}};

// Takes the first usable id in the order of kAccountIds and ignores the rest. An argument with
// huawei_id "7" and a blank google_play_id gives "huawei:7".
std::optional<std::string> PresentedAccount(const Json& argument) {
    for (const auto& [member, prefix] : kAccountIds) {
        const Json& id = argument[member];
        if (!id.IsText() || Trim(id.AsText()).empty() || id.AsText().size() > kMaxAccountIdBytes) continue;
        return std::string(prefix) + id.AsText();
    }
    return std::nullopt;
}

// A value of another type becomes an empty string, so callers check the content and not the type.
std::string Text(const Json& value) {
    return value.IsText() ? value.AsText() : std::string();
}

// Accepts a number or its text, so 12 and "12" both give 12. Replies send idnumber as text, and
// this lets the game send it back unchanged.
std::optional<std::int64_t> Integer(const Json& value) {
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsText()) return ParseInteger(value.AsText());
    return std::nullopt;
}

Json Texts(const std::vector<std::string>& texts) {
    Json::Array array;
    for (const std::string& text : texts) array.emplace_back(text);
    return Json(std::move(array));
}

// The own ids, for the replies that load and save the record: the game writes them into its record.
void AddOwnIds(Json& reply, const Account& account) {
    reply.Set("user_id", account.userId);
    reply.Set("idnumber", std::to_string(account.idNumber));
}

// This week and last week both come from the request's one time, so a single reply cannot mix
// weeks if the week turns while it is being built.
std::string ThisWeek(const Context& context) {
    return WeekOf(context.request.now);
}

std::string LastWeek(const Context& context) {
    return WeekBefore(context.request.now);
}

// The place is the row's position counted from 1, so the board has to arrive in ranking order. A
// player at index 0 is first, and one who is not on the list gets nullopt.
std::optional<int> PlaceOn(const std::vector<BoardRow>& board, std::int64_t idNumber) {
    for (std::size_t at = 0; at < board.size(); ++at) {
        if (board[at].idNumber == idNumber) return static_cast<int>(at) + 1;
    }
    return std::nullopt;
}

// Lists last week's prizes that the player won and has not claimed. It looks at the same week,
// modes and number of places as ClaimReward, so what is offered here can be claimed there.
Json WaitingPrizes(Context& context, const Account& account) {
    Json::Array prizes;
    const std::string week = LastWeek(context);
    for (const BoardMode& mode : kBoardModes) {
        const auto place = PlaceOn(context.request.store.Board(week, mode.name, kPrizedPlaces), account.idNumber);
        if (!place || context.request.store.Claimed(week, mode.name, account.idNumber)) continue;
        // The dereference relies on PrizeForPlace having a prize for each place from 1 to
        // kPrizedPlaces. Raising that number without adding prizes would break this and
        // Leaderboard.
        const Prize prize = *PrizeForPlace(*place);
        Json entry(Json::Object{});
        entry.Set("type", prize.type);
        entry.Set("value", prize.value);
        entry.Set("ranking", *place);
        entry.Set("mood", mode.name);
        prizes.push_back(std::move(entry));
    }
    return Json(std::move(prizes));
}

// Adds the reward keys found in a saved record to the account's own list in the store. A record
// without such an array changes nothing.
void KeepSocialRewards(Context& context, const Account& account, const Json& record) {
    const Json* rewards = record.Find("SocialRewards");
    if (!rewards || !rewards->IsArray()) return;
    std::vector<std::string> keys;
    for (const Json& key : rewards->AsArray()) {
        // Counts accepted keys, not entries read: empty, overlong or non-text entries are passed
        // over and use up no room.
        if (keys.size() == kMaxSocialRewards) break;
        if (key.IsText() && !key.AsText().empty() && key.AsText().size() <= kMaxSocialRewardBytes) {
            keys.push_back(key.AsText());
        }
    }
    context.request.store.AddSocialRewards(account.idNumber, keys);
}

Json GetUser(Context& context) {
    // AnswerRequest lets an unknown account through to this handler alone, and has made sure that
    // boundAccount is set. A name that fails the check does not stop the sign-in: the account is
    // created with an empty name instead.
    const Account account = context.account ? *context.account
                                            : context.request.store.Create(
                                                  *context.request.boundAccount,
                                                  CheckPlayerName(Text(context.argument["username"])) == NameCheck::Fine
                                                      ? Text(context.argument["username"])
                                                      : std::string());
    // An account without saved data gets the failure status even though it exists, whether it was
    // just created or not. The reply still carries its ids, so the game can go on to SET_USER.
    if (!account.gameData) {
        Json reply = StatusReply(kFailure, "no_user");
        AddOwnIds(reply, account);
        // The name it came with may have been taken: the player must not go on under it.
        reply.Set("username", account.username);
        return reply;
    }
    Json reply = StatusReply(kSuccess);
    AddOwnIds(reply, account);
    reply.Set("save_number", account.saveNumber);
    reply.Set("game_data", *account.gameData);
    reply.Set("username", account.username);
    reply.Set("gift", WaitingPrizes(context, account));
    reply.Set("social_rewards", Texts(context.request.store.SocialRewards(account.idNumber)));
    // No handler here keeps bans, infos or match counts, so these members are the same for every
    // player.
    reply.Set("ban_type", -1);
    reply.Set("code", 0);
    reply.Set("infos", Json(Json::Object{}));
    reply.Set("success_count", 0);
    reply.Set("win_count", 0);
    reply.Set("lose_count", 0);
    reply.Set("time", context.request.now.ToIso());
    return reply;
}

// Saves the record unless the stored one has a higher save number. With 7 stored, a save numbered
// 5 gets the stored copy back, while 7 or 8 replaces it.
Json SetUser(Context& context) {
    const Account& account = *context.account;
    const std::string data = Text(context.argument["game_data"]);
    const std::optional<Json> record = Json::TryParse(data);
    if (!record || !record->IsObject()) return StatusReply(kFailure, "game_data is not a record");
    // A missing or unreadable number counts as 0, so it loses to a stored record with a number
    // above 0.
    const std::int64_t saveNumber = Integer(context.argument["save_number"]).value_or(0);

    Json reply = StatusReply(kSuccess);
    AddOwnIds(reply, account);
    // A copy from elsewhere that has been saved more often wins, and the player is given it.
    if (account.gameData && account.saveNumber > saveNumber) {
        reply.Set("description", "found");
        reply.Set("save_number", account.saveNumber);
        reply.Set("game_data", *account.gameData);
        return reply;
    }
    // The text is stored as it came. Parsing it served to refuse what is not an object and to read
    // the social rewards.
    context.request.store.SaveData(account.idNumber, data, saveNumber);
    KeepSocialRewards(context, account, *record);
    // The account was loaded before SaveData, so its gameData still tells whether this was the
    // first save.
    reply.Set("description", account.gameData ? "saved" : "new_user");
    reply.Set("save_number", saveNumber);
    return reply;
}

Json Leaderboard(Context& context) {
    ServerStore& store = context.request.store;
    const std::string week = ThisWeek(context);
    const std::string lastWeek = LastWeek(context);
    // Scores already fetched, by idNumber. A player who stands on several boards is then looked up
    // once and not again for each mode.
    std::map<std::int64_t, std::map<std::string, std::int64_t>> scores;
    Json reply = StatusReply(kSuccess);
    for (const BoardMode& mode : kBoardModes) {
        Json::Array rows;
        for (const BoardRow& row : store.Board(week, mode.name, kBoardLength)) {
            auto& own = scores[row.idNumber];
            if (own.empty()) own = store.Scores(week, row.idNumber);
            Json entry(Json::Object{});
            entry.Set("row", static_cast<std::int64_t>(rows.size()) + 1);
            entry.Set("idnumber", std::to_string(row.idNumber));
            entry.Set("username", row.username);
            // Each row carries the player's score in every mode, not just the one it is ranked by,
            // with 0 where there is none.
            for (const BoardMode& other : kBoardModes) {
                const auto found = own.find(std::string(other.name));
                entry.Set(other.name, found == own.end() ? 0 : found->second);
            }
            rows.push_back(std::move(entry));
        }
        reply.Set(mode.list, Json(std::move(rows)));

        Json::Array winners;
        for (const BoardRow& row : store.Board(lastWeek, mode.name, kPrizedPlaces)) {
            // The size before the push gives the place: the first winner finds an empty list and
            // gets 1.
            const int place = static_cast<int>(winners.size()) + 1;
            const Prize prize = *PrizeForPlace(place);
            Json gift(Json::Object{});
            gift.Set("type", prize.type);
            gift.Set("value", prize.value);
            Json entry(Json::Object{});
            entry.Set("username", row.username);
            entry.Set("ranking", place);
            entry.Set("prize", std::move(gift));
            winners.push_back(std::move(entry));
        }
        reply.Set(mode.lastWeek, Json(std::move(winners)));
    }
    return reply;
}

Json GetMyPosition(Context& context) {
    const std::string mode = Text(context.argument["score_type"]);
    if (!IsBoardMode(mode)) return StatusReply(kFailure, "no such board");
    const auto position = context.request.store.Position(ThisWeek(context), mode, context.account->idNumber);
    Json reply = StatusReply(position ? kSuccess : kFailure, position ? "" : "not on the board");
    // Both members are present even on failure, as 0.
    reply.Set("pos", position ? position->first : 0);
    reply.Set("points", position ? position->second : 0);
    return reply;
}

Json UpdateBestScore(Context& context) {
    const std::string mode = Text(context.argument["score_type"]);
    const std::optional<std::int64_t> score = Integer(context.argument["score"]);
    if (!IsBoardMode(mode)) return StatusReply(kFailure, "no such board");
    // Zero and negative scores are refused too, as is a score that is missing or not a number.
    if (!score || *score <= 0 || *score > kMaxScore) return StatusReply(kFailure, "not a score");
    context.request.store.SubmitScore(ThisWeek(context), mode, context.account->idNumber, *score,
                                      context.request.now.UnixSeconds());
    Json reply = StatusReply(kSuccess);
    reply.Set("score_type", mode);
    // Echoes the score sent, which need not be the player's best.
    reply.Set("score", *score);
    return reply;
}

Json ClaimReward(Context& context) {
    const std::string mode = Text(context.argument["leaderboard_type"]);
    if (!IsBoardMode(mode)) return StatusReply(kFailure, "no such board");
    ServerStore& store = context.request.store;
    const std::string week = LastWeek(context);
    const auto place = PlaceOn(store.Board(week, mode, kPrizedPlaces), context.account->idNumber);
    if (!place) return StatusReply(kFailure, "no prize");
    // The place is checked first, so a player without a prize leaves no claim behind. Claim's own
    // result decides whether this is the first time, with no separate look at Claimed beforehand.
    if (!store.Claim(week, mode, context.account->idNumber)) return StatusReply(kFailure, "already claimed");
    return StatusReply(kSuccess, "claimed");
}

Json ServerTime(Context& context) {
    Json reply = StatusReply(kSuccess);
    reply.Set("time", context.request.now.ToIso());
    return reply;
}

Json Connected(Context&) {
    return StatusReply(kSuccess);
}

Json ResetDatabase(Context& context) {
    // The connection stays bound to the account, and its presence time is left as it was.
    context.request.store.ClearData(context.account->idNumber);
    return StatusReply(kSuccess);
}

Json DataRestore(Context&) {
    return StatusReply(kFailure, "nothing to restore");
}

// Marks the player as present for the given number of seconds. A missing time means 30, while 0
// becomes 1 and 1000 becomes 300.
Json RedisExpire(Context& context) {
    const std::int64_t seconds = std::clamp(Integer(context.argument["time"]).value_or(kDefaultPresenceSeconds),
                                            kShortestPresenceSeconds, kLongestPresenceSeconds);
    const double now = context.request.now.UnixSeconds();
    auto& until = context.request.presence[context.account->idNumber];
    // Has to be read before the new end is written. With 30 seconds asked for at 1000, the end is
    // 1030: a call at 1020 gives code 0 and moves it to 1050, and a call at 1050 gives code 1,
    // since an end equal to now has lapsed.
    const bool renewed = until <= now;
    until = now + static_cast<double>(seconds);
    Json reply = StatusReply(kSuccess);
    reply.Set("time", context.request.now.ToIso());
    reply.Set("code", renewed ? 1 : 0);
    return reply;
}

Json SocialRewards(Context& context) {
    Json reply = StatusReply(kSuccess);
    reply.Set("social_rewards", Texts(context.request.store.SocialRewards(context.account->idNumber)));
    return reply;
}

Json ChangeUsername(Context& context) {
    const std::string name = Text(context.argument["new_username"]);
    // The new name goes into the reply only when the change was made.
    auto answer = [&](int status, int code) {
        Json reply = StatusReply(status);
        reply.Set("code", code);
        if (code == kNameAccepted && status == kSuccess) reply.Set("new_username", name);
        return reply;
    };
    switch (CheckPlayerName(name)) {
        case NameCheck::TooLong:
            return answer(kFailure, kNameTooLong);
        case NameCheck::Invalid:
            return answer(kFailure, kNameRefused);
        case NameCheck::Fine:
            break;
    }
    // A false result from Rename is reported as a taken name, with the success status.
    if (!context.request.store.Rename(context.account->idNumber, name)) return answer(kSuccess, kNameTaken);
    return answer(kSuccess, kNameAccepted);
}

// Unlike SetUser, this compares no save numbers, so an older record is accepted as well.
Json DataBackup(Context& context) {
    const std::string data = Text(context.argument["game_data"]);
    const std::optional<Json> record = Json::TryParse(data);
    if (!record || !record->IsObject()) return StatusReply(kFailure, "game_data is not a record");
    context.request.store.Backup(context.account->idNumber, data);
    return StatusReply(kSuccess);
}

Json InviteStats(Context&) {
    Json reply = StatusReply(kSuccess);
    reply.Set("inviteCompleteFriendCount", 0);
    return reply;
}

// Only what another player may see: the public profile, never the ids.
Json WhoIsThis(Context& context) {
    const std::optional<std::int64_t> idNumber = Integer(context.argument["idnumber"]);
    const std::optional<Account> other = idNumber ? context.request.store.FindByIdNumber(*idNumber) : std::nullopt;
    if (!other) return StatusReply(kFailure, "not found");
    // A player without a readable record is still found: the type checks below then give zeros and
    // empty objects.
    const Json record = other->gameData ? Json::TryParse(*other->gameData).value_or(Json()) : Json();
    const Json& cars = record["Cars"];
    const Json& mostUsed = record["MostUsedCar"];
    std::int64_t games = 0;
    if (mostUsed.IsObject()) {
        // Adds up the counts of all cars, so counts of 3 and 4 give 7 games. A count that is not
        // an integer adds nothing.
        for (const auto& [car, count] : mostUsed.AsObject()) games += count.IsInteger() ? count.AsInteger() : 0;
    }
    Json reply = StatusReply(kSuccess);
    reply.Set("username", other->username);
    reply.Set("car_count", cars.IsArray() ? static_cast<std::int64_t>(cars.AsArray().size()) : 0);
    reply.Set("total_xp", record["Xp"].IsInteger() ? record["Xp"].AsInteger() : 0);
    reply.Set("most_used_car", mostUsed.IsObject() ? mostUsed : Json(Json::Object{}));
    reply.Set("ranked_points", 0);
    reply.Set("total_game_count", games);
    reply.Set("multiplayer_stats", Json(Json::Object{}));
    return reply;
}

// Friends are not kept, so none is online.
Json OnlineFriends(Context&) {
    Json reply = StatusReply(kSuccess);
    reply.Set("onlineFriends", Json(Json::Object{}));
    return reply;
}

Json Infos(Context&) {
    Json reply = StatusReply(kSuccess);
    reply.Set("infos", Json(Json::Object{}));
    return reply;
}

constexpr EventRule kEvents[] = {
    {"GET_USER", true, GetUser},
    {"SET_USER", true, SetUser},
    {"LEADERBOARD", false, Leaderboard},
    {"GET_MY_POS", true, GetMyPosition},
    {"UPDATE_BEST_SCORE", true, UpdateBestScore},
    {"CLAIM_REWARD", true, ClaimReward},
    {"GET_SERVER_TIME", false, ServerTime},
    {"CHECK_CONNECTION", false, Connected},
    {"RESET_DATABASE", true, ResetDatabase},
    {"DATA_RESTORE", true, DataRestore},
    {"REDIS_EXPIRE", true, RedisExpire},
    {"EMIT_GET_SOCIAL_REWARDS", true, SocialRewards},
    {"CHANGE_USERNAME", true, ChangeUsername},
    {"DATA_BACKUP", true, DataBackup},
    {"INVITE_STAT", true, InviteStats},
    {"WHO_IS_THIS", false, WhoIsThis},
    {"ONLINE_FRIENDS", false, OnlineFriends},
    {"GET_INFOS", false, Infos},
};

}  // namespace

// An empty description is left out of the reply, which GetMyPosition uses when the player has a
// place.
Json StatusReply(int status, std::string_view description) {
    Json reply(Json::Object{});
    reply.Set("status", status);
    if (!description.empty()) reply.Set("description", description);
    return reply;
}

// The order matters: an unsupported event binds nothing, and an id that differs from the bound one
// is refused before the store is touched.
Json AnswerRequest(RequestContext& request, std::string_view event, const Json& argument) {
    const auto rule = std::find_if(std::begin(kEvents), std::end(kEvents),
                                   [&](const EventRule& candidate) { return candidate.name == event; });
    if (rule == std::end(kEvents)) return StatusReply(kFailure, "unsupported");

    const std::optional<std::string> presented = PresentedAccount(argument);
    if (presented && request.boundAccount && *presented != *request.boundAccount) {
        return StatusReply(kFailure, "this connection belongs to another account");
    }
    // Binds even for events that need no account. Later requests on the connection may then leave
    // the id out.
    if (presented && !request.boundAccount) request.boundAccount = presented;

    Context context{request, argument, std::nullopt};
    if (rule->needsAccount) {
        if (!request.boundAccount) return StatusReply(kFailure, "not signed in");
        context.account = request.store.Find(*request.boundAccount);
        // The connection stays bound after this failure, so a GET_USER that follows can create the
        // account.
        if (!context.account && rule->answer != GetUser) return StatusReply(kFailure, "no_user");
    }
    return rule->answer(context);
}

}  // namespace dravelin
