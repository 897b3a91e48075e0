# Switching accounts (1001) signs the player out: no start menu, the login
# window comes back, and signing in again meets the same answer.
# options: --account tester --compliance 1001
wait-window StoreLoginWindow 60
expect-setting LocalStore.Accounts /Current ""
expect-window StartMenuWindow closed
click StoreLoginWindow Root/m_btnLogin
wait-window LocalLoginWindow 5
click LocalLoginWindow Root/Panel/m_btnConfirm
wait-closed LocalLoginWindow 5
wait 1
expect-window StoreLoginWindow open
expect-window StartMenuWindow closed
expect-setting LocalStore.Accounts /Current ""
