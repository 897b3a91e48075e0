/*
 * Copies one handbook table row into a game-side entry; the lock state comes from the caller.
 */
#include "GameLogic/app/events/HandBookData.h"

#include "GameProto/Common/HandBook.h"

namespace GameLogic {

// Mind the crossed names: row.ID becomes ConfigID, while row.ConfigID becomes ConfigData.
HandBookData::HandBookData(const GameConfig::Common::HandBook& row, bool isLock)
    : ConfigID(row.ID),
      BookType(row.Type),
      Name(row.Name),
      Des(row.Des),
      SpriteName(row.IconName),
      Cost(row.Cost),
      ConfigData(row.ConfigID),
      UserData(row.CustomData),
      IsLock(isLock) {}

} // namespace GameLogic
