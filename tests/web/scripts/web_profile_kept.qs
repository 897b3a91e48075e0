# After a reload: the player who signed in before is still signed in (no login window,
# the start menu at once) and the profile is the same.
wait-window StartMenuWindow 60
expect-window StoreLoginWindow closed
expect-setting LocalStore.Accounts /Accounts/0/Name "玩家"
quit
