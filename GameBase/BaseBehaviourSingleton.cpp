/*
 * Reads the dynamic type through typeid, giving the concrete class's name.
 */
#include "GameBase/BaseBehaviourSingleton.h"

#include "GameBase/TypeName.h"

namespace GameBase {

std::string BaseBehaviourSingleton::TypeName() const { return ShortTypeName(typeid(*this)); }

} // namespace GameBase
