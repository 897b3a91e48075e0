# options: --account tester
# A visit after a newer content version was published: it arrives and plays.
wait-log "Content 0.1.1 is complete on the device" 90
wait-window StartMenuWindow 90
quit
