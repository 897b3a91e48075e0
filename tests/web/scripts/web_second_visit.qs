# options: --account tester
# A second visit: the content on the device plays at once.
wait-window StartMenuWindow 60
wait-log "当前资源版本: 0.1.0" 10
quit
