/*
 * Loads the single-row table: reads the row count, then the row itself.
 */
#include "GameProto/Const/TbGlobalConst.h"

#include "GameProto/ConfigBuffer.h"

namespace GameConfig::Const {

TbGlobalConst::TbGlobalConst(ConfigBuffer& buf) : _data(ReadSingle(buf)) {}

GlobalConst TbGlobalConst::ReadSingle(ConfigBuffer& buf) {
    // Taken before the count is read, so the error gives the count's position.
    const int32_t start = buf.ReaderIndex();
    if (buf.ReadSize() != 1) throw ConfigFormatError(start, "table mode=one, but size != 1");
    return GlobalConst(buf);
}

} // namespace GameConfig::Const
