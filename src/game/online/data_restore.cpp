#include "game/online/data_restore.h"

#include "engine/core/log.h"
#include "game/online/api.h"
#include "game/online/player_manager.h"
#include "game/record/database.h"

namespace dravelin {

void DataRestore::OnStart() {
    if (!dataToRestore) return;
    API::EmitDataRestore(Request())
        .Then([](const Response& reply) {
            if (!reply.Success() || !dataToRestore) return;
            Log::Info("Data restoration request has arrived, restoring data");
            Database& record = Database::Instance();
            record.AddCash(dataToRestore->cash);
            record.AddGold(dataToRestore->gold);
            record.SetXp(std::int64_t{record.Xp()} + dataToRestore->xp);
            record.Save(true);
            PlayerManager::SaveUserData();
        })
        .Catch([](const std::exception&) {});
}

}  // namespace dravelin
