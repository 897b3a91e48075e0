/*
 * Derives a state's default name from its dynamic class at runtime.
 */
#include "Framework/fsm/FsmStateBase.h"

#include "Framework/core/Utility.h"

#include <typeinfo>

namespace Framework {

std::string FsmStateBase::StateName() const { return Utility::TypeFullName(typeid(*this)); }

} // namespace Framework
