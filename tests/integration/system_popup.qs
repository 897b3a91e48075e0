# A signed-in player who fails the age check gets the system message; its button
# ends the game half a second after the press. (The switch-account code 1001
# signs out and asks for a login instead, without this popup.)
# options: --account tester --compliance 1100
wait-window SystemTipsPopup 60
wait 0.5
expect-window StartMenuWindow closed
expect-text SystemTipsPopup Root/m_tfPopup/m_tmpContent "当前用户因触发应用设置的年龄限制无法进入游戏"
screenshot system-popup.png
click SystemTipsPopup Root/m_tfPopup/m_btnConfirm
wait 0.2
expect-window SystemTipsPopup open
wait-quit 2
