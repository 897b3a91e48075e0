#pragma once
// Every config table and record, for code that reads several tables.
#include "GameProto/Common/TbBeing.h"
#include "GameProto/Common/TbHandBook.h"
#include "GameProto/Common/TbLevel.h"
#include "GameProto/Common/TbMap.h"
#include "GameProto/Common/TbPlanet.h"
#include "GameProto/Common/TbRace.h"
#include "GameProto/Common/TbShip.h"
#include "GameProto/Common/TbSkillTree.h"
#include "GameProto/Common/TbSkin.h"
#include "GameProto/Const/TbGlobalConst.h"
#include "GameProto/Tables.h"
#include "GameProto/item/TbItem.h"
