# A failed compliance data request stops the game with the system message.
# options: --account tester --compliance 1200
wait-window SystemTipsPopup 60
wait 0.5
expect-text SystemTipsPopup Root/m_tfPopup/m_tmpContent "数据请求失败，应用信息错误或网络连接异常"
expect-window StartMenuWindow closed
