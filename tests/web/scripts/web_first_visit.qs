# options: --account tester
# The first visit: the content arrives and the start menu opens.
wait-window StartMenuWindow 90
expect-log "Content 0.1.0 is complete on the device"
wait 1
quit
