#pragma once
// The notice roots and the two kinds of dot. The name of a RedNoteNotify value is
// the root of its keys ("BookHand", "BookHand-4", "BookHand-4-3").
#include <cstdint>

namespace GameLogic {

enum class RedNoteNotify : int32_t { None = 0, BookHand = 1 };
// Every value in order, for the manager's name maps and the load at launch.
inline constexpr RedNoteNotify kAllRedNoteNotify[] = {RedNoteNotify::None, RedNoteNotify::BookHand};
const char* RedNoteNotifyName(RedNoteNotify notify); // "None", "BookHand"; null when unnamed

enum class RedNoteType : int32_t { Simple = 0, WithNum = 1 };

} // namespace GameLogic
