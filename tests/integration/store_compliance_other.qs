# A code the game does not handle is only logged.
# options: --account tester --compliance 42
wait-log "其他可选回调" 60
wait 1
expect-window StartMenuWindow closed
expect-window SystemTipsPopup closed
