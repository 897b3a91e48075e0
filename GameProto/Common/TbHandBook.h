#pragma once
// TbHandBook: The handbook entries.
// A map table keyed by ID, read from the asset "common_tbhandbook".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/HandBook.h"

namespace GameConfig::Common {

class TbHandBook : public ConfigMapTable<HandBook, &HandBook::ID> {
public:
    static constexpr const char* TableName = "TbHandBook";
    static constexpr const char* AssetName = "common_tbhandbook";

    explicit TbHandBook(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
