# A code the game does not handle is only logged: the player stays signed in, no
# window opens (no login window, no message, no start menu) and the game keeps
# running frames, as before the answer came (local-66680f5fb47a0b2c: tester's id).
# options: --account tester --compliance 42
wait-log "其他可选回调" 60
expect-setting LocalStore.Accounts /Current "local-66680f5fb47a0b2c"
wait-frames 90
expect-setting LocalStore.Accounts /Current "local-66680f5fb47a0b2c"
expect-window StoreLoginWindow closed
expect-window LocalLoginWindow closed
expect-window SystemTipsPopup closed
expect-window StartMenuWindow closed
