#pragma once
// The small enumerations the launcher's dialogs and the remote update data use;
// values are those stored in the update data and passed to the message box.
namespace GameMain {

enum class MessageShowType { OneButton = 1, TwoButton = 2, ThreeButton = 3 };

enum class UpdateType { None = 0, ResourceUpdate = 1, PackageUpdate = 2 };
enum class UpdateStyle { None = 0, Force = 1, Optional = 2 };
enum class UpdateNotice { None = 0, Notice = 1, NoNotice = 2 };

const char* UpdateStyleName(UpdateStyle style);

} // namespace GameMain
