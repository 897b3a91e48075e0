/*
 * Routes a window's own closing and hiding through the UIModule singleton.
 */
#include "Framework/ui/UIWindow.h"

#include "Framework/ui/UIModule.h"

namespace Framework {

void UIWindow::Close() { UIModule::Instance().CloseUI(this); }
void UIWindow::Hide() { UIModule::Instance().HideUI(this); }

} // namespace Framework
