/*
 * Keeps the amounts of the last load reply until a component starts, then asks the server and pays
 * them into the record once it agrees.
 */
#include "game/online/data_restore.h"

#include <utility>

#include "engine/core/log.h"
#include "game/online/api.h"
#include "game/online/player_manager.h"
#include "game/record/database.h"

namespace dravelin {

void DataRestore::SetFromServer(std::optional<DataToRestore> amounts) {
    dataToRestore = std::move(amounts);
    ++fromServer_;
}

void DataRestore::OnStart() {
    if (!dataToRestore) return;
    // Taken out while asked for: a second menu, or a second answer, must not pay the same amounts again.
    const DataToRestore amounts = *std::exchange(dataToRestore, std::nullopt);
    // The count is copied at the time of asking. If it was 3 and a load reply has since made it 4,
    // that reply's word stands and the refused amounts are dropped, even when it brought none.
    const auto keepForLater = [amounts, asked = fromServer_] {
        if (fromServer_ == asked && !dataToRestore) dataToRestore = amounts;
    };
    API::EmitDataRestore(Request())
        .Then([amounts, keepForLater](const Response& reply) {
            if (!reply.Success()) {
                keepForLater();
                return;
            }
            Log::Info("Data restoration request has arrived, restoring data");
            Database& record = Database::Instance();
            record.AddCash(amounts.cash);
            record.AddGold(amounts.gold);
            record.SetXp(std::int64_t{record.Xp()} + amounts.xp);
            record.Save(true);
            PlayerManager::SaveUserData();
        })
        .Catch([keepForLater](const std::exception&) { keepForLater(); });
}

}  // namespace dravelin
