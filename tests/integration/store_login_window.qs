# A new player signs in through the login window: the first try is cancelled
# (logged, the window stays), the second signs in and the start menu follows.
wait-window StoreLoginWindow 60
expect-window StartMenuWindow closed
screenshot store-login.png
click StoreLoginWindow Root/m_btnLogin
wait-window LocalLoginWindow 5
wait 0.3
screenshot store-local-login.png
click LocalLoginWindow Root/Panel/m_btnCancel
wait-log "用户取消登录" 5
wait-closed LocalLoginWindow 2
wait 0.5
expect-window StoreLoginWindow open
expect-window StartMenuWindow closed
click StoreLoginWindow Root/m_btnLogin
wait-window LocalLoginWindow 5
# The name field, focused, shows its text cursor.
click LocalLoginWindow Root/Panel/m_inputName
wait-frames 2
expect-visible LocalLoginWindow Root/Panel/m_inputName/Caret true
screenshot store-local-login-caret.png
click LocalLoginWindow Root/Panel/m_btnConfirm
wait-log "登录成功，当前用户 ID：local-" 5
wait-window StartMenuWindow 60
expect-window StoreLoginWindow closed
expect-setting LocalStore.Accounts /Accounts/0/Name "玩家"
