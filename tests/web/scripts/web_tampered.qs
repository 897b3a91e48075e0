# options: --account tester
# A newer content version whose file does not match its manifest: the launcher's
# message box names the file, and its cancel button plays the previous content.
wait-log "Failed to download file : " 90
wait-window UILoadTip 10
expect-log "Launcher message: Could not download UITipsWidget"
# The test presses the box's cancel button with a real touch.
wait-log "Playing the content on the device: 0.1.0" 120
wait-window StartMenuWindow 60
expect-log "当前资源版本: 0.1.0"
wait 2
quit
