# A returning player (--account) sees no login window; compliance still runs
# before the start menu.
# options: --account tester
wait-window StartMenuWindow 60
expect-window StoreLoginWindow closed
expect-window LocalLoginWindow closed
expect-setting LocalStore.Accounts /Accounts/0/Name "tester"
