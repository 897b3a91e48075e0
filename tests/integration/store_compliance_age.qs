# The age limit stops the game with the system message; its button ends the app.
# options: --account tester --compliance 1100
wait-window SystemTipsPopup 60
wait 0.5
expect-text SystemTipsPopup Root/m_tfPopup/m_tmpContent "当前用户因触发应用设置的年龄限制无法进入游戏"
expect-window StartMenuWindow closed
click SystemTipsPopup Root/m_tfPopup/m_btnConfirm
wait-quit 2
